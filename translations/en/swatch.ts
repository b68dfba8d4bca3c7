<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_TW">
<context>
    <name>HistoryInputBox</name>
    <message>
        <source>輸入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>清除輸入紀錄</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>確定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetNameDialog</name>
    <message>
        <source>新增色票</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>色票名稱 :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>確定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SwatchFolderDialog</name>
    <message>
        <source>  色票目錄</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>增加目錄</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>刪除目錄</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重新命名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>確定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
