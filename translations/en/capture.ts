<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_TW">
<context>
    <name>HistoryWindow</name>
    <message>
        <source>  歷史記錄</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>總數 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>40</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存入色票</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>將擷取的顏色存入色目前色票</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>關閉</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImagePicker</name>
    <message>
        <source>圖像取色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>開啟圖檔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>從剪貼簿貼上</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>−</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>倍</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>目前顏色 - 滑鼠左鍵雙擊加入色票中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size : 1024 x 768</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGB : 0 , 0 , 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HSB : 0 , 0 , 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X : 0 , Y :0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>將擷取的顏色存入色目前色票</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>確定存入色票</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
