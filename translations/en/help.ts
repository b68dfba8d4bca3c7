<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_TW">
<context>
    <name>AboutDialog</name>
    <message>
        <source>關於</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pigmora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>關閉</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TipOfTheDay</name>
    <message>
        <source>每日小秘訣</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>您知道嗎.......</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>啟動時顯示小秘訣</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上一則</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下一則</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>關閉</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
