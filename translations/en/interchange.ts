<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_TW">
<context>
    <name>PaletteWizard</name>
    <message>
        <source>檔案格式</source>
        <translation>File Format</translation>
    </message>
    <message>
        <source>說明</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>COLOR:支援此格式的軟體：Pigmora。</source>
        <translation>COLOR:Read by: Pigmora.</translation>
    </message>
    <message>
        <source>ACT:支援此格式的軟體：Fireworks、Photoshop...等軟體。</source>
        <translation>ACT:Read by: Fireworks, Photoshop and other programs.</translation>
    </message>
    <message>
        <source>ACF:支援此格式的軟體：FreeHand、CorelDRAW、Corel Photo-Paint、FrameMaker...等軟體。</source>
        <translation>ACF:Read by: FreeHand, CorelDRAW, Corel Photo-Paint, FrameMaker and other programs.</translation>
    </message>
    <message>
        <source>ACO:支援此格式的軟體：Photpshop、CorelDRAW、Corel Photo-Paint...等軟體。</source>
        <translation>ACO:Read by: Photoshop, CorelDRAW, Corel Photo-Paint and other programs.</translation>
    </message>
    <message>
        <source>AI:支援此格式的軟體：Illustrator。</source>
        <translation>AI:Read by: Illustrator.</translation>
    </message>
    <message>
        <source>USL:支援此格式的軟體：PhotoImpact。</source>
        <translation>USL:Read by: PhotoImpact.</translation>
    </message>
    <message>
        <source>CSS:支援此格式的軟體：各類型網頁編輯器及瀏覽器。</source>
        <translation>CSS:Read by: web editors and browsers of every kind.</translation>
    </message>
    <message>
        <source>HTML:支援此格式的軟體：各類型網頁編輯器及瀏覽器。</source>
        <translation>HTML:Read by: web editors and browsers of every kind.</translation>
    </message>
    <message>
        <source>GPL:支援此格式的軟體：GIMP、Inkscape、Krita...等軟體。</source>
        <translation>GPL:Read by: GIMP, Inkscape, Krita and other programs.</translation>
    </message>
    <message>
        <source>ASE:支援此格式的軟體：Illustrator、Photoshop、InDesign...等軟體。</source>
        <translation>ASE:Read by: Illustrator, Photoshop, InDesign and other programs.</translation>
    </message>
    <message>
        <source>路徑</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>請選擇檔案路徑</source>
        <translation>Choose the file path</translation>
    </message>
    <message>
        <source>瀏覽</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>匯入選項</source>
        <translation>Import Options</translation>
    </message>
    <message>
        <source>新增色票</source>
        <translation>New swatch set</translation>
    </message>
    <message>
        <source>附加於目前色票</source>
        <translation>Append to the open set</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>pigmora::PaletteWizard</name>
    <message>
        <source>色票有 %1 個顏色，超過標準 ACT 檔的 256 色，只有部分軟體能讀取此檔案。</source>
        <translation>The set has %1 colors, more than the 256 of a standard ACT file; only some programs can read this file.</translation>
    </message>
    <message>
        <source>這不是 %1 格式的檔案。</source>
        <translation>This file is not in %1 format.</translation>
    </message>
    <message>
        <source>檔案不完整，在顏色資料中途結束。</source>
        <translation>The file is incomplete: it ends in the middle of the color data.</translation>
    </message>
    <message>
        <source>檔案已損壞，無法讀取其中的顏色資料。</source>
        <translation>The file is damaged; its color data cannot be read.</translation>
    </message>
    <message>
        <source>匯出色票精靈</source>
        <translation>Export Swatches Wizard</translation>
    </message>
    <message>
        <source>匯入色票精靈</source>
        <translation>Import Swatches Wizard</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>尚未選擇檔案路徑!!</source>
        <translation>No file path chosen yet.</translation>
    </message>
    <message>
        <source>路徑不正確!!</source>
        <translation>The path is not valid.</translation>
    </message>
    <message>
        <source>無法匯出檔案!!</source>
        <translation>Cannot export the file.</translation>
    </message>
    <message>
        <source>找不到檔案!!
%1</source>
        <translation>File not found:
%1</translation>
    </message>
    <message>
        <source>無法匯入檔案!!</source>
        <translation>Cannot import the file.</translation>
    </message>
    <message numerus="yes">
        <source>%1 檔案無法保存色票中的 %n 個文字項目，已省略。</source>
        <translation>
            <numerusform>%1 files cannot hold captions: %n caption of the set was left out.</numerusform>
            <numerusform>%1 files cannot hold captions: %n captions of the set were left out.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 檔案無法保存色票中的 %n 條分隔線，已省略。</source>
        <translation>
            <numerusform>%1 files cannot hold separators: %n separator of the set was left out.</numerusform>
            <numerusform>%1 files cannot hold separators: %n separators of the set were left out.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>檔名中有 %n 個字元無法以繁體中文字碼表示，檔頭中以「?」代替。</source>
        <translation>
            <numerusform>%n character in the file name has no Traditional Chinese (Big5) code; the file header has &quot;?&quot; in its place.</numerusform>
            <numerusform>%n characters in the file name have no Traditional Chinese (Big5) code; the file header has &quot;?&quot; in their place.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>ACO 檔最多只能存 65535 個顏色，其餘 %n 個顏色未匯出。</source>
        <translation>
            <numerusform>An ACO file holds at most 65535 colors; the other %n color was not exported.</numerusform>
            <numerusform>An ACO file holds at most 65535 colors; the other %n colors were not exported.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>有 %n 個顏色使用無法轉換的色彩模式，已略過。</source>
        <translation>
            <numerusform>%n color uses a color mode that cannot be converted and was skipped.</numerusform>
            <numerusform>%n colors use a color mode that cannot be converted and were skipped.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>名稱中有 %n 個字元無法以繁體中文字碼表示，已省略。</source>
        <translation>
            <numerusform>%n character in the names has no Traditional Chinese (Big5) code and was left out.</numerusform>
            <numerusform>%n characters in the names have no Traditional Chinese (Big5) code and were left out.</numerusform>
        </translation>
    </message>
</context>
</TS>
