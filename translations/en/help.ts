<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_TW">
<context>
    <name>AboutDialog</name>
    <message>
        <source>關於</source>
        <translation>About Pigmora</translation>
    </message>
    <message>
        <source>Pigmora</source>
        <translation>Pigmora</translation>
    </message>
    <message>
        <source>關閉</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>給網頁與印刷設計師的配色工具
Pigmora 開發團隊</source>
        <translation>A color tool for web and print designers
The Pigmora developers</translation>
    </message>
    <message>
        <source>使用條款
Pigmora 是給網頁與印刷設計師使用的配色工具。
本程式為自由軟體：您可以依自由軟體基金會發布的 GNU 通用公共授權條款第 3 版，或（依您的選擇）任何更新的版本（GPL-3.0-or-later），重新散布或修改本程式。
本程式依「現況」提供，不附任何明示或默示的擔保；使用本程式所造成的任何損失，作者概不負責。
您以本程式建立的色票、設定與匯出的色盤檔案，皆屬於您本人。</source>
        <translation>Terms of use
Pigmora is a color tool for web and print designers.
This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version (GPL-3.0-or-later).
This program is provided &quot;as is&quot;, without warranty of any kind, express or implied; the authors are not liable for any loss caused by its use.
The swatch sets, settings and exported palette files you make with this program belong to you.</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>找不到說明檔!!
</source>
        <translation>The help file was not found:
</translation>
    </message>
    <message>
        <source>無法開啟使用說明，請以瀏覽器開啟：
</source>
        <translation>Nothing could open the user guide. Open it in a web browser:
</translation>
    </message>
</context>
<context>
    <name>TipOfTheDay</name>
    <message>
        <source>每日小秘訣</source>
        <translation>Tip of the Day</translation>
    </message>
    <message>
        <source>您知道嗎.......</source>
        <translation>Did you know...</translation>
    </message>
    <message>
        <source>啟動時顯示小秘訣</source>
        <translation>Show tips at startup</translation>
    </message>
    <message>
        <source>上一則</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>下一則</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>關閉</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>找不到檔案!!
</source>
        <translation>The file was not found:
</translation>
    </message>
    <message>
        <source>小秘訣 : %1 / %2</source>
        <translation>Tip %1 of %2</translation>
    </message>
</context>
</TS>
