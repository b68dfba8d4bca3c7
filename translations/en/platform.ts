<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_TW">
<context>
    <name>Cp950Text</name>
    <message>
        <source>文字中含有無法以 Big5 (950) 儲存的字元：
</source>
        <translation>The text contains characters that cannot be saved in Big5 (code page 950):
</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>系統的字碼轉換（iconv）沒有 CP950（Big5）字碼頁。
中文的色票名稱、設定與文字都無法讀寫，這些色票不會出現在清單中。
請安裝 glibc 的字碼轉換模組（gconv 的 BIG5，Debian 的 libc6 套件附帶）。</source>
        <translation>The system&apos;s character conversion (iconv) has no CP950 (Big5) code page.
Chinese swatch set names, settings and texts cannot be read or written, and those swatch sets are left out of the list.
Please install glibc&apos;s conversion modules (gconv&apos;s BIG5, part of Debian&apos;s libc6 package).</translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>不支援這種圖檔格式</source>
        <translation>This picture format is not supported</translation>
    </message>
    <message>
        <source>圖檔資料有誤或已損壞</source>
        <translation>The picture data is wrong or damaged</translation>
    </message>
    <message>
        <source>找不到檔案</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>無法讀取檔案</source>
        <translation>Cannot read the file</translation>
    </message>
    <message>
        <source>無法讀取圖檔</source>
        <translation>Cannot read the picture</translation>
    </message>
    <message>
        <source>圖檔不完整（檔案被截斷）或已損壞</source>
        <translation>The picture is incomplete (the file was cut short) or damaged</translation>
    </message>
    <message>
        <source>圖片太大（%1 x %2 像素），超過這部電腦能開啟的大小</source>
        <translation>The picture is too large (%1 x %2 pixels) for this computer to open</translation>
    </message>
</context>
</TS>
