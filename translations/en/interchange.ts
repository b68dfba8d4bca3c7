<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_TW">
<context>
    <name>PaletteWizard</name>
    <message>
        <source>檔案格式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>說明</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COLOR:支援此格式的軟體：Pigmora。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACT:支援此格式的軟體：Fireworks、Photoshop...等軟體。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACF:支援此格式的軟體：FreeHand、CorelDRAW、Corel Photo-Paint、FrameMaker...等軟體。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACO:支援此格式的軟體：Photpshop、CorelDRAW、Corel Photo-Paint...等軟體。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI:支援此格式的軟體：Illustrator。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USL:支援此格式的軟體：PhotoImpact。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSS:支援此格式的軟體：各類型網頁編輯器及瀏覽器。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML:支援此格式的軟體：各類型網頁編輯器及瀏覽器。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPL:支援此格式的軟體：GIMP、Inkscape、Krita...等軟體。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ASE:支援此格式的軟體：Illustrator、Photoshop、InDesign...等軟體。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>路徑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>請選擇檔案路徑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>瀏覽</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>匯入選項</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新增色票</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>附加於目前色票</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上一步</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下一步</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
