<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_TW">
<context>
    <name>Apca</name>
    <message>
        <source>適合內文</source>
        <translation>fine for body text</translation>
    </message>
    <message>
        <source>適合大字</source>
        <translation>fine for large text</translation>
    </message>
    <message>
        <source>僅適合標題</source>
        <translation>headlines only</translation>
    </message>
    <message>
        <source>不適合文字</source>
        <translation>not for text</translation>
    </message>
    <message>
        <source>APCA Lc：%1&#x3000;%2</source>
        <translation>APCA Lc: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>BlendingTool</name>
    <message>
        <source>混色工具</source>
        <translation>Color Blender</translation>
    </message>
    <message>
        <source>基準色</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>混色一</source>
        <translation>Blend 1</translation>
    </message>
    <message>
        <source>混色二</source>
        <translation>Blend 2</translation>
    </message>
    <message>
        <source>漸進數量</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>雙混色</source>
        <translation>Two blends</translation>
    </message>
    <message>
        <source>包含基準色與混色</source>
        <translation>Include end colors</translation>
    </message>
    <message>
        <source>以 OKLab 混色</source>
        <translation>Blend in OKLab</translation>
    </message>
    <message>
        <source>在 OKLab 色彩空間中取漸進色，明暗變化較平均</source>
        <translation>Steps through the OKLab color space, for more even changes in lightness</translation>
    </message>
    <message>
        <source>混色結果一</source>
        <translation>Blend 1 results</translation>
    </message>
    <message>
        <source>混色結果二</source>
        <translation>Blend 2 results</translation>
    </message>
    <message>
        <source>確定存入色票</source>
        <translation>Save to Swatches</translation>
    </message>
    <message>
        <source>將混色結果存入目前色票</source>
        <translation>Save the blends to the open swatch set</translation>
    </message>
    <message>
        <source>關閉</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>ColorBlindnessTool</name>
    <message>
        <source>  色盲模擬工具</source>
        <translation>Color Blindness Simulator</translation>
    </message>
    <message>
        <source>顏色</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>種類</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>所見顏色</source>
        <translation>Seen as</translation>
    </message>
    <message>
        <source>紅色盲</source>
        <translation>Protanopia</translation>
    </message>
    <message>
        <source>綠色盲</source>
        <translation>Deuteranopia</translation>
    </message>
    <message>
        <source>藍色盲</source>
        <translation>Tritanopia</translation>
    </message>
    <message>
        <source>典型全色盲</source>
        <translation>Achromatopsia</translation>
    </message>
    <message>
        <source>紅色弱</source>
        <translation>Protanomaly</translation>
    </message>
    <message>
        <source>綠色弱</source>
        <translation>Deuteranomaly</translation>
    </message>
    <message>
        <source>藍色弱</source>
        <translation>Tritanomaly</translation>
    </message>
    <message>
        <source>非典型全色盲</source>
        <translation>Achromatomaly</translation>
    </message>
    <message>
        <source>圖片</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>來源</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>開啟圖檔</source>
        <translation>Choose the picture to convert</translation>
    </message>
    <message>
        <source>輸出</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>輸出圖檔</source>
        <translation>Choose where to save the converted picture</translation>
    </message>
    <message>
        <source>開始轉換</source>
        <translation>Convert</translation>
    </message>
    <message>
        <source>轉換中.......</source>
        <translation>Converting...</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>關閉</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>Contrast</name>
    <message>
        <source>過低，但亮度對比達到標準</source>
        <translation>Too low, but brightness OK</translation>
    </message>
    <message>
        <source>過低，但顏色對比達到標準</source>
        <translation>Too low, but color OK</translation>
    </message>
    <message>
        <source>過低</source>
        <translation>Too low</translation>
    </message>
    <message>
        <source>達到標準</source>
        <translation>Meets the standard</translation>
    </message>
    <message>
        <source>強烈</source>
        <translation>Strong</translation>
    </message>
    <message>
        <source>對比度：%1 %   %2</source>
        <translation>Contrast: %1 %   %2</translation>
    </message>
</context>
<context>
    <name>ContrastTool</name>
    <message>
        <source>對比度工具</source>
        <translation>Contrast Checker</translation>
    </message>
    <message>
        <source>前景色</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>背景色</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>結果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>前景文字</source>
        <translation>Sample text</translation>
    </message>
    <message>
        <source>目前色票匹配</source>
        <translation>Matches in the open set</translation>
    </message>
    <message>
        <source>與前景色對比度達到標準</source>
        <translation>Contrast well with the text</translation>
    </message>
    <message>
        <source>與背景色對比度達到標準</source>
        <translation>Contrast well with the background</translation>
    </message>
    <message>
        <source>存入色票</source>
        <translation>Save to Swatches</translation>
    </message>
    <message>
        <source>將前景色與背景色存入色票</source>
        <translation>Save the text and background colors to the open swatch set</translation>
    </message>
    <message>
        <source>關閉</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>PageLayoutTool</name>
    <message>
        <source>  版面配色工具</source>
        <translation>Page Layout Colors</translation>
    </message>
    <message>
        <source>標題文字</source>
        <translation>Title text</translation>
    </message>
    <message>
        <source>選項 1</source>
        <translation>Option 1</translation>
    </message>
    <message>
        <source>選項 2</source>
        <translation>Option 2</translation>
    </message>
    <message>
        <source>選項 3</source>
        <translation>Option 3</translation>
    </message>
    <message>
        <source>內容文字</source>
        <translation>Content text</translation>
    </message>
    <message>
        <source>強調文字</source>
        <translation>Emphasis</translation>
    </message>
    <message>
        <source>下方文字</source>
        <translation>Footer text</translation>
    </message>
    <message>
        <source>拖曳目前顏色到預覽版面上可更換顏色</source>
        <translation>Drag the current color onto a part of the preview</translation>
    </message>
    <message>
        <source>自動配色</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>互補色</source>
        <translation>Complementary</translation>
    </message>
    <message>
        <source>類似色</source>
        <translation>Analogous</translation>
    </message>
    <message>
        <source>同色相</source>
        <translation>Monochromatic</translation>
    </message>
    <message>
        <source>對比色</source>
        <translation>Contrasting</translation>
    </message>
    <message>
        <source>基本</source>
        <translation>Basic</translation>
    </message>
    <message>
        <source>鮮明的</source>
        <translation>Vivid</translation>
    </message>
    <message>
        <source>穩重的</source>
        <translation>Muted</translation>
    </message>
    <message>
        <source>明亮的</source>
        <translation>Bright</translation>
    </message>
    <message>
        <source>暗的</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>粉彩的</source>
        <translation>Pastel</translation>
    </message>
    <message>
        <source>將結果存入目前色票</source>
        <translation>Save the colors in use to the open swatch set</translation>
    </message>
    <message>
        <source>關閉</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>RelatedColorsTool</name>
    <message>
        <source>相關色工具</source>
        <translation>Related Colors</translation>
    </message>
    <message>
        <source>基準色</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>密度</source>
        <translation>Density</translation>
    </message>
    <message>
        <source>粗糙</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>普通</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>細緻</source>
        <translation>High</translation>
    </message>
    <message>
        <source>偏離度</source>
        <translation>Hue shift</translation>
    </message>
    <message>
        <source>類似色相</source>
        <translation>Similar hues</translation>
    </message>
    <message>
        <source>對比色相</source>
        <translation>Contrasting hues</translation>
    </message>
    <message>
        <source>相同色相</source>
        <translation>Same hue</translation>
    </message>
    <message>
        <source>確定存入色票</source>
        <translation>Save to Swatches</translation>
    </message>
    <message>
        <source>將結果存入目前色票</source>
        <translation>Save the results to the open swatch set</translation>
    </message>
    <message>
        <source>關閉</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>pigmora::BlendingTool</name>
    <message>
        <source>混色結果一</source>
        <translation>Blend 1 results</translation>
    </message>
    <message>
        <source>混色結果二</source>
        <translation>Blend 2 results</translation>
    </message>
    <message>
        <source>選取項目做為基準色</source>
        <translation>Use Selected as Base Color</translation>
    </message>
    <message>
        <source>選取項目做為混色一</source>
        <translation>Use Selected as Blend 1</translation>
    </message>
    <message>
        <source>選取項目做為混色二</source>
        <translation>Use Selected as Blend 2</translation>
    </message>
</context>
<context>
    <name>pigmora::ColorBlindnessTool</name>
    <message>
        <source>圖檔 (*.jpg *.jpeg *.bmp *.png *.tif *.tiff *.webp *.gif);;JPEG 與點陣圖 (*.jpg *.jpeg *.bmp)</source>
        <translation>Pictures (*.jpg *.jpeg *.bmp *.png *.tif *.tiff *.webp *.gif);;JPEG and BMP pictures (*.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>點陣圖 (*.bmp);;PNG 圖檔 (*.png);;JPEG 圖檔 (*.jpg *.jpeg);;WebP 圖檔 (*.webp);;TIFF 圖檔 (*.tif *.tiff)</source>
        <translation>BMP picture (*.bmp);;PNG picture (*.png);;JPEG picture (*.jpg *.jpeg);;WebP picture (*.webp);;TIFF picture (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>來源路徑檔案不存在</source>
        <translation>The source file does not exist.</translation>
    </message>
    <message>
        <source>來源不是一般檔案（可能是資料夾、具名管道或裝置）</source>
        <translation>The source is not a regular file (it may be a folder, a named pipe or a device).</translation>
    </message>
    <message>
        <source>輸出檔案就是來源檔案，請另選輸出位置</source>
        <translation>The output file is the source file. Choose another place for the output.</translation>
    </message>
    <message>
        <source>無法寫入這種副檔名的圖檔，請用 .bmp、.png、.jpg、.webp 或 .tif</source>
        <translation>Pictures with this extension cannot be written. Use .bmp, .png, .jpg, .webp or .tif.</translation>
    </message>
    <message>
        <source>無法讀取來源圖檔</source>
        <translation>Cannot read the source picture.</translation>
    </message>
    <message>
        <source>圖片太大，記憶體不足以轉換</source>
        <translation>The picture is too large: there is not enough memory to convert it.</translation>
    </message>
    <message>
        <source>無法儲存 !!</source>
        <translation>Cannot save the picture.</translation>
    </message>
    <message>
        <source>開啟圖檔</source>
        <translation>Open Picture</translation>
    </message>
    <message>
        <source>輸出圖檔</source>
        <translation>Save Converted Picture</translation>
    </message>
    <message>
        <source>尚未選擇來源檔案</source>
        <translation>Choose a source file first.</translation>
    </message>
    <message>
        <source>尚未選擇輸出檔案位置</source>
        <translation>Choose where to save the output first.</translation>
    </message>
    <message>
        <source>轉換完成</source>
        <translation>Conversion complete.</translation>
    </message>
</context>
<context>
    <name>pigmora::ContrastTool</name>
    <message>
        <source>通過</source>
        <translation>pass</translation>
    </message>
    <message>
        <source>未達</source>
        <translation>fail</translation>
    </message>
    <message>
        <source>按一下項目做為背景色</source>
        <translation>Click an item to make it the background</translation>
    </message>
    <message>
        <source>按一下項目做為前景色</source>
        <translation>Click an item to make it the text color</translation>
    </message>
    <message>
        <source>WCAG 2.2 對比值：%1</source>
        <translation>WCAG 2.2 contrast ratio: %1</translation>
    </message>
    <message>
        <source>一般文字：AA %1&#x3000;AAA %2</source>
        <translation>Normal text: AA %1   AAA %2</translation>
    </message>
    <message>
        <source>大型文字：AA %1&#x3000;AAA %2</source>
        <translation>Large text: AA %1   AAA %2</translation>
    </message>
    <message>
        <source>紅色盲對比度：%1 %</source>
        <translation>Protanopia: %1 %</translation>
    </message>
    <message>
        <source>綠色盲對比度：%1 %</source>
        <translation>Deuteranopia: %1 %</translation>
    </message>
    <message>
        <source>藍色盲對比度：%1 %</source>
        <translation>Tritanopia: %1 %</translation>
    </message>
    <message>
        <source>紅色弱對比度：%1 %</source>
        <translation>Protanomaly: %1 %</translation>
    </message>
    <message>
        <source>綠色弱對比度：%1 %</source>
        <translation>Deuteranomaly: %1 %</translation>
    </message>
    <message>
        <source>藍色弱對比度：%1 %</source>
        <translation>Tritanomaly: %1 %</translation>
    </message>
    <message>
        <source>典型全色盲對比度：%1 %</source>
        <translation>Achromatopsia: %1 %</translation>
    </message>
    <message>
        <source>非典型全色盲對比度：%1 %</source>
        <translation>Achromatomaly: %1 %</translation>
    </message>
</context>
<context>
    <name>pigmora::DominantColorSwatches</name>
    <message>
        <source>按一下設為目前顏色，可拖曳到其他地方</source>
        <translation>Click to make it the current color, or drag it elsewhere</translation>
    </message>
</context>
<context>
    <name>pigmora::PageLayoutTool</name>
    <message>
        <source>更換目前顏色可自動建議配色</source>
        <translation>Change the current color for a suggested scheme</translation>
    </message>
    <message>
        <source>拖曳目前顏色到預覽版面上可更換顏色</source>
        <translation>Drag the current color onto a part of the preview</translation>
    </message>
</context>
<context>
    <name>pigmora::PictureAnalysisTool</name>
    <message>
        <source>開啟圖檔</source>
        <translation>Open Picture</translation>
    </message>
    <message>
        <source>從剪貼簿貼上</source>
        <translation>Paste from Clipboard</translation>
    </message>
    <message>
        <source>確定存入色票</source>
        <translation>Save to Swatches</translation>
    </message>
    <message>
        <source>圖片顏色分析工具</source>
        <translation>Picture Color Analysis</translation>
    </message>
    <message>
        <source>開啟圖檔，或拖曳圖檔到此</source>
        <translation>Open a picture or drop one here</translation>
    </message>
    <message>
        <source>顏色數量 :</source>
        <translation>Colors:</translation>
    </message>
    <message>
        <source>將分析的顏色存入目前色票</source>
        <translation>Save the colors found to the open swatch set</translation>
    </message>
    <message>
        <source>關閉</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>無法開啟圖檔：
%1
%2</source>
        <translation>Cannot open the picture:
%1
%2</translation>
    </message>
    <message>
        <source>Size : %1 x %2</source>
        <translation>Size: %1 x %2</translation>
    </message>
</context>
<context>
    <name>pigmora::RelatedColorsTool</name>
    <message>
        <source>類似色相</source>
        <translation>Similar hues</translation>
    </message>
    <message>
        <source>對比色相</source>
        <translation>Contrasting hues</translation>
    </message>
    <message>
        <source>相同色相</source>
        <translation>Same hue</translation>
    </message>
    <message>
        <source>選取項目做為基準色</source>
        <translation>Use Selected as Base Color</translation>
    </message>
</context>
<context>
    <name>pigmora::ToolWindow</name>
    <message>
        <source>按一下更換顏色</source>
        <translation>Click to change the color</translation>
    </message>
    <message>
        <source>選取項目存入色票</source>
        <translation>Save Selected to Swatches</translation>
    </message>
    <message>
        <source>存入此清單到色票</source>
        <translation>Save This List to Swatches</translation>
    </message>
    <message>
        <source>取消選取</source>
        <translation>Deselect</translation>
    </message>
</context>
</TS>
