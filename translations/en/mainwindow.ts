<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_TW">
<context>
    <name>MainWindow</name>
    <message>
        <source>目前顏色 - 滑鼠左鍵雙擊加入色票中</source>
        <translation>Current color - double-click to add it to the swatch set</translation>
    </message>
    <message>
        <source>按一下將目前顏色替換成網頁安全色</source>
        <translation>Click to replace the current color with this web-safe color</translation>
    </message>
    <message>
        <source>存入暫存色 1</source>
        <translation>Store in Temporary Color 1</translation>
    </message>
    <message>
        <source>存入暫存色 2</source>
        <translation>Store in Temporary Color 2</translation>
    </message>
    <message>
        <source>暫存顏色 1</source>
        <translation>Temporary Color 1</translation>
    </message>
    <message>
        <source>暫存顏色 2</source>
        <translation>Temporary Color 2</translation>
    </message>
    <message>
        <source>網頁色盤</source>
        <translation>Web Palette</translation>
    </message>
    <message>
        <source>網頁216安全色色盤</source>
        <translation>216-color web-safe palette</translation>
    </message>
    <message>
        <source>螢幕取色</source>
        <translation>Eyedropper</translation>
    </message>
    <message>
        <source>擷取螢幕上的顏色</source>
        <translation>Pick a color from the screen</translation>
    </message>
    <message>
        <source>複製 HTML 格式到剪貼簿</source>
        <translation>Copy the HTML code to the clipboard</translation>
    </message>
    <message>
        <source>複製 CSS 格式到剪貼簿</source>
        <translation>Copy the CSS code to the clipboard</translation>
    </message>
    <message>
        <source>貼上色碼</source>
        <translation>Paste Code</translation>
    </message>
    <message>
        <source>RGB 調色</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>紅 (R)</source>
        <translation>Red (R)</translation>
    </message>
    <message>
        <source>綠 (G)</source>
        <translation>Green (G)</translation>
    </message>
    <message>
        <source>藍 (B)</source>
        <translation>Blue (B)</translation>
    </message>
    <message>
        <source>HSB 調色</source>
        <translation>HSB</translation>
    </message>
    <message>
        <source>調整桿不受濃度及亮度影響</source>
        <translation>Bars ignore saturation and brightness</translation>
    </message>
    <message>
        <source>色相 (H)</source>
        <translation>Hue (H)</translation>
    </message>
    <message>
        <source>濃度 (S)</source>
        <translation>Saturation (S)</translation>
    </message>
    <message>
        <source>亮度 (B)</source>
        <translation>Brightness (B)</translation>
    </message>
    <message>
        <source>色環調色</source>
        <translation>Color Ring</translation>
    </message>
    <message>
        <source>樣式</source>
        <translation>Harmony</translation>
    </message>
    <message>
        <source>色環不受濃度及亮度影響</source>
        <translation>Ring shows pure hues</translation>
    </message>
    <message>
        <source>色票 :</source>
        <translation>Set:</translation>
    </message>
    <message>
        <source>色票清單</source>
        <translation>Swatch list</translation>
    </message>
    <message>
        <source>選擇色票目錄</source>
        <translation>Choose swatch folder</translation>
    </message>
    <message>
        <source>色票樣式</source>
        <translation>Swatch Style</translation>
    </message>
    <message>
        <source>往上移</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>往下移</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>增加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>刪除選取</source>
        <translation>Delete selected</translation>
    </message>
    <message>
        <source>清除全部</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <source>目前為選色模式，調配好顏色後按下確定鈕</source>
        <translation>Selection mode: mix the color, then press OK</translation>
    </message>
    <message>
        <source>確定 (Enter)</source>
        <translation>OK (Enter)</translation>
    </message>
    <message>
        <source>取消 (Esc)</source>
        <translation>Cancel (Esc)</translation>
    </message>
    <message>
        <source>立方體色</source>
        <translation>Cube</translation>
    </message>
    <message>
        <source>連續色調</source>
        <translation>Continuous</translation>
    </message>
    <message>
        <source>關閉網頁色盤</source>
        <translation>Close the web palette</translation>
    </message>
    <message>
        <source>色票</source>
        <translation>Swatches</translation>
    </message>
    <message>
        <source>色碼</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>複製其他</source>
        <translation>Copy Other</translation>
    </message>
    <message>
        <source>工具</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>轉換目前顏色</source>
        <translation>Convert Current Color</translation>
    </message>
    <message>
        <source>選項</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>說明</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>新增色票</source>
        <translation>New Swatch Set</translation>
    </message>
    <message>
        <source>重新命名色票</source>
        <translation>Rename Swatch Set</translation>
    </message>
    <message>
        <source>刪除色票</source>
        <translation>Delete Swatch Set</translation>
    </message>
    <message>
        <source>復原</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>加入目前顏色</source>
        <translation>Add Current Color</translation>
    </message>
    <message>
        <source>加入分隔線</source>
        <translation>Add Separator</translation>
    </message>
    <message>
        <source>加入文字</source>
        <translation>Add Caption</translation>
    </message>
    <message>
        <source>匯出色票</source>
        <translation>Export Swatches</translation>
    </message>
    <message>
        <source>匯入色票</source>
        <translation>Import Swatches</translation>
    </message>
    <message>
        <source>複製 HTML  (沒有 # 符號)</source>
        <translation>Copy HTML (without #)</translation>
    </message>
    <message>
        <source>複製 CSS  (百分比)</source>
        <translation>Copy CSS (percentages)</translation>
    </message>
    <message>
        <source>複製 HSB</source>
        <translation>Copy HSB</translation>
    </message>
    <message>
        <source>複製 RGB</source>
        <translation>Copy RGB</translation>
    </message>
    <message>
        <source>複製 Long</source>
        <translation>Copy Long</translation>
    </message>
    <message>
        <source>複製 Hex</source>
        <translation>Copy Hex</translation>
    </message>
    <message>
        <source>複製 HTML</source>
        <translation>Copy HTML</translation>
    </message>
    <message>
        <source>複製 CSS </source>
        <translation>Copy CSS</translation>
    </message>
    <message>
        <source>複製 C / C++</source>
        <translation>Copy C / C++</translation>
    </message>
    <message>
        <source>複製 Delphi</source>
        <translation>Copy Delphi</translation>
    </message>
    <message>
        <source>複製 VB</source>
        <translation>Copy VB</translation>
    </message>
    <message>
        <source>單點取色</source>
        <translation>Pick One Color</translation>
    </message>
    <message>
        <source>多點取色</source>
        <translation>Pick Several Colors</translation>
    </message>
    <message>
        <source>轉換成網頁安全色</source>
        <translation>To Web-Safe Color</translation>
    </message>
    <message>
        <source>轉換成反相色</source>
        <translation>To Inverse Color</translation>
    </message>
    <message>
        <source>轉換成互補色</source>
        <translation>To Complementary Color</translation>
    </message>
    <message>
        <source>亂數顏色</source>
        <translation>Random Color</translation>
    </message>
    <message>
        <source>圖像取色</source>
        <translation>Pick from Picture</translation>
    </message>
    <message>
        <source>歷史記錄</source>
        <translation>History</translation>
    </message>
    <message>
        <source>混色工具</source>
        <translation>Color Blender</translation>
    </message>
    <message>
        <source>相關色工具</source>
        <translation>Related Colors</translation>
    </message>
    <message>
        <source>版面配色工具</source>
        <translation>Page Layout Colors</translation>
    </message>
    <message>
        <source>對比度工具</source>
        <translation>Contrast Checker</translation>
    </message>
    <message>
        <source>色盲模擬工具</source>
        <translation>Color Blindness Simulator</translation>
    </message>
    <message>
        <source>圖片顏色分析工具</source>
        <translation>Picture Color Analysis</translation>
    </message>
    <message>
        <source>顯示 RGB 資訊</source>
        <translation>Show RGB Values</translation>
    </message>
    <message>
        <source>顯示 HSB 資訊</source>
        <translation>Show HSB Values</translation>
    </message>
    <message>
        <source>顯示 HTML 資訊</source>
        <translation>Show HTML Codes</translation>
    </message>
    <message>
        <source>不顯示資訊</source>
        <translation>Hide Values</translation>
    </message>
    <message>
        <source>色塊風格</source>
        <translation>Blocks</translation>
    </message>
    <message>
        <source>檢測網頁安全色</source>
        <translation>Check Web-Safe Colors</translation>
    </message>
    <message>
        <source>顯示工具提示</source>
        <translation>Show Tooltips</translation>
    </message>
    <message>
        <source>最上層顯示</source>
        <translation>Always on Top</translation>
    </message>
    <message>
        <source>使用說明</source>
        <translation>User Guide</translation>
    </message>
    <message>
        <source>每日小秘訣</source>
        <translation>Tip of the Day</translation>
    </message>
    <message>
        <source>關於</source>
        <translation>About Pigmora</translation>
    </message>
</context>
<context>
    <name>pigmora::CodeTemplateDialog</name>
    <message>
        <source>{%1}&#x3000;%2</source>
        <extracomment>A placeholder and what it stands for, one per line of the dialog&apos;s help</extracomment>
        <translation>{%1}  %2</translation>
    </message>
    <message>
        <source>{{ 與 }}&#x3000;大括號本身</source>
        <translation>{{ and }}  a brace itself</translation>
    </message>
    <message>
        <source>刪除</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Move Up</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Move Down</translation>
    </message>
    <message>
        <source>複製範本</source>
        <translation>Copy Templates</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>名稱</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>範本</source>
        <translation>Template</translation>
    </message>
    <message>
        <source>預覽</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>確定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>可用的預留位置：</source>
        <translation>Placeholders you can use:</translation>
    </message>
    <message>
        <source>不認得的預留位置：%1</source>
        <translation>Unknown placeholder: %1</translation>
    </message>
    <message>
        <source>第 %1 個範本沒有名稱。</source>
        <translation>Template %1 has no name.</translation>
    </message>
    <message>
        <source>範本「%1」是空的。</source>
        <translation>Template &quot;%1&quot; is empty.</translation>
    </message>
    <message>
        <source>範本「%1」含有不認得的預留位置：%2</source>
        <translation>Template &quot;%1&quot; has an unknown placeholder: %2</translation>
    </message>
</context>
<context>
    <name>pigmora::ColorRing</name>
    <message>
        <source>設為 0 度</source>
        <translation>Set to 0°</translation>
    </message>
    <message>
        <source>設為 90 度</source>
        <translation>Set to 90°</translation>
    </message>
    <message>
        <source>設為 180 度</source>
        <translation>Set to 180°</translation>
    </message>
    <message>
        <source>設為 270 度</source>
        <translation>Set to 270°</translation>
    </message>
</context>
<context>
    <name>pigmora::ColorTrackBar</name>
    <message>
        <source>最大值</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>中間值</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Minimum</translation>
    </message>
</context>
<context>
    <name>pigmora::MainWindow</name>
    <message>
        <source>單色</source>
        <translation>Monochrome</translation>
    </message>
    <message>
        <source>對分</source>
        <translation>Complement</translation>
    </message>
    <message>
        <source>三等分</source>
        <translation>Triad</translation>
    </message>
    <message>
        <source>四等分</source>
        <translation>Tetrad</translation>
    </message>
    <message>
        <source>相鄰</source>
        <translation>Analogous</translation>
    </message>
    <message>
        <source>複製色碼</source>
        <translation>Copy Code</translation>
    </message>
    <message>
        <source>複製色碼 (沒有 # 符號)</source>
        <translation>Copy Code (without #)</translation>
    </message>
    <message>
        <source>貼上色碼</source>
        <translation>Paste Code</translation>
    </message>
    <message>
        <source>顯示 RGB 資訊</source>
        <translation>Show RGB Values</translation>
    </message>
    <message>
        <source>顯示 HSB 資訊</source>
        <translation>Show HSB Values</translation>
    </message>
    <message>
        <source>顯示 HTML 資訊</source>
        <translation>Show HTML Codes</translation>
    </message>
    <message>
        <source>不顯示資訊</source>
        <translation>Hide Values</translation>
    </message>
    <message>
        <source>色塊風格</source>
        <translation>Blocks</translation>
    </message>
    <message>
        <source>OKLCH 調色</source>
        <translation>OKLCH</translation>
    </message>
    <message>
        <source>無法讀取設定檔，這次使用預設設定；為免蓋掉原有的設定，結束時不寫入設定檔：
</source>
        <translation>Cannot read the settings file. Pigmora uses the default settings this time and does not write the settings file at exit, so the settings in it are not lost:
</translation>
    </message>
    <message>
        <source>若將檢測網頁安全色勾選，當您調整顏色時
如果不是網頁安全色，將會在目前顏色方塊上出現一個最接近的網頁安全色方塊
您可以按一下快速將目前顏色轉換成網頁安全色，確定取消嗎？</source>
        <translation>With &quot;Check Web-Safe Colors&quot; on, whenever the color you mix is not web-safe,
the nearest web-safe color appears in a small box on the current color,
and one click turns the current color into it. Turn it off?</translation>
    </message>
    <message>
        <source>若顯示工具提示勾選時，當您將滑鼠放在按鈕或物件上稍等一下
將顯示該工具的提示說明，當您對軟體操作尚不熟悉時，建議將它打勾，確定取消嗎？</source>
        <translation>With &quot;Show Tooltips&quot; on, resting the pointer on a button or control for a moment
shows a short tip about it. While you are still learning Pigmora, keeping it on helps. Turn it off?</translation>
    </message>
    <message>
        <source>加入到色票</source>
        <translation>Add to Swatches</translation>
    </message>
    <message>
        <source>轉換成網頁安全色</source>
        <translation>To Web-Safe Color</translation>
    </message>
    <message>
        <source>轉換成反相色</source>
        <translation>To Inverse Color</translation>
    </message>
    <message>
        <source>轉換成互補色</source>
        <translation>To Complementary Color</translation>
    </message>
    <message>
        <source>亂數顏色</source>
        <translation>Random Color</translation>
    </message>
    <message>
        <source>複製成圖片</source>
        <translation>Copy as Picture</translation>
    </message>
    <message>
        <source>黑色</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>白色</source>
        <translation>White</translation>
    </message>
    <message>
        <source>複製 CSS color(display-p3)</source>
        <translation>Copy CSS color(display-p3)</translation>
    </message>
    <message>
        <source>複製 CSS rgb()</source>
        <translation>Copy CSS rgb()</translation>
    </message>
    <message>
        <source>複製 CSS %1()</source>
        <translation>Copy CSS %1()</translation>
    </message>
    <message>
        <source>複製範本...</source>
        <translation>Copy Templates...</translation>
    </message>
    <message>
        <source>範本含有 config.ini 無法儲存的字元（換行或 Big5 以外的字），未儲存。</source>
        <translation>A template contains characters that config.ini cannot store (a line break or a character outside Big5). The templates were not saved.</translation>
    </message>
    <message>
        <source>無法寫入 config.ini：%1</source>
        <translation>Cannot write config.ini: %1</translation>
    </message>
    <message>
        <source>無法判斷色碼格式!</source>
        <translation>Pigmora does not recognize this color code.</translation>
    </message>
    <message>
        <source>尚未選擇色票</source>
        <translation>No swatch set is open.</translation>
    </message>
    <message>
        <source>無法讀取歷史記錄檔，這次從空白的歷史記錄開始；為免蓋掉原有的記錄，結束時不寫入歷史記錄檔：
</source>
        <translation>Cannot read the history file. The history starts empty this time and the file is not written at exit, so the history in it is not lost:
</translation>
    </message>
    <message>
        <source>無法寫入歷史記錄檔，歷史記錄沒有儲存：</source>
        <translation>Cannot write the history file; the history was not saved:</translation>
    </message>
    <message>
        <source>無法建立色票檔案：
</source>
        <translation>Cannot create the swatch file:
</translation>
    </message>
    <message>
        <source>找不到色票檔案!!
</source>
        <translation>The swatch file was not found.
</translation>
    </message>
    <message>
        <source>這不是色票檔案，而是資料夾、具名管道或裝置!!
</source>
        <translation>This is not a swatch file but a folder, a named pipe or a device.
</translation>
    </message>
    <message>
        <source>沒有讀取色票檔案的權限!!
</source>
        <translation>You have no permission to read the swatch file.
</translation>
    </message>
    <message>
        <source>色票檔案太大，無法開啟!!
</source>
        <translation>The swatch file is too large to open.
</translation>
    </message>
    <message>
        <source>無法讀取色票檔案!!
</source>
        <translation>Cannot read the swatch file.
</translation>
    </message>
    <message>
        <source>加入目前顏色</source>
        <translation>Add Current Color</translation>
    </message>
    <message>
        <source>加入分隔線</source>
        <translation>Add Separator</translation>
    </message>
    <message>
        <source>加入文字</source>
        <translation>Add Caption</translation>
    </message>
    <message>
        <source>無法重新命名色票：
色票「%1」有防寫保護，不能覆蓋。
%2</source>
        <translation>Cannot rename the swatch set:
the swatch set &quot;%1&quot; is write-protected and cannot be replaced.
%2</translation>
    </message>
    <message>
        <source>無法重新命名色票：
%1
（%2）</source>
        <translation>Cannot rename the swatch set:
%1
(%2)</translation>
    </message>
    <message>
        <source>刪除色票「%1」後無法還原
確定刪除嗎？</source>
        <translation>Deleting the swatch set &quot;%1&quot; cannot be undone.
Delete it?</translation>
    </message>
    <message>
        <source>色票「%1」有防寫保護
確定仍要刪除嗎？</source>
        <translation>The swatch set &quot;%1&quot; is write-protected.
Delete it anyway?</translation>
    </message>
    <message>
        <source>無法刪除色票：
%1
（%2）</source>
        <translation>Cannot delete the swatch set:
%1
(%2)</translation>
    </message>
</context>
<context>
    <name>pigmora::OkLchPage</name>
    <message>
        <source>亮度 L (%)</source>
        <translation>Lightness L (%)</translation>
    </message>
    <message>
        <source>彩度 C</source>
        <translation>Chroma C</translation>
    </message>
    <message>
        <source>色相 H (度)</source>
        <translation>Hue H (°)</translation>
    </message>
    <message>
        <source>此顏色超出 sRGB 色域，已降低彩度對應到色域內</source>
        <translation>Outside the sRGB gamut: chroma reduced to fit</translation>
    </message>
</context>
</TS>
