<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_TW">
<context>
    <name>AppMessageBox</name>
    <message>
        <source>確定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>是(&amp;Y)</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>否(&amp;N)</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>FileListTexts</name>
    <message>
        <source>%1 位元組</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>資料夾</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>檔案</source>
        <translation>File</translation>
    </message>
    <message>
        <source>%1 檔案</source>
        <extracomment>The kind of a file by its extension: &quot;PNG 檔案&quot;</extracomment>
        <translation>%1 File</translation>
    </message>
</context>
<context>
    <name>WriteFailureReport</name>
    <message>
        <source>無法寫入設定檔，設定沒有儲存：</source>
        <translation>Cannot write the settings file; the settings were not saved:</translation>
    </message>
</context>
</TS>
