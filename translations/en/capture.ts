<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_TW">
<context>
    <name>ColorHistory</name>
    <message>
        <source>第 %1 行不是顏色：%2</source>
        <translation>Line %1 is not a color: %2</translation>
    </message>
    <message>
        <source>檔案中有 NUL 字元：%1</source>
        <translation>The file contains a NUL character: %1</translation>
    </message>
    <message>
        <source>歷史記錄檔無法讀取，為免蓋掉其中的記錄，不寫入：%1</source>
        <translation>The history file could not be read, so it is not written over: %1</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>  歷史記錄</source>
        <translation>History</translation>
    </message>
    <message>
        <source>總數 </source>
        <translation>Keep </translation>
    </message>
    <message>
        <source>存入色票</source>
        <translation>Save to Swatches</translation>
    </message>
    <message>
        <source>將擷取的顏色存入色目前色票</source>
        <translation>Save the picked colors in the open swatch set</translation>
    </message>
    <message>
        <source>關閉</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>ImagePicker</name>
    <message>
        <source>圖像取色</source>
        <translation>Pick from Picture</translation>
    </message>
    <message>
        <source>開啟圖檔</source>
        <translation>Open Picture</translation>
    </message>
    <message>
        <source>從剪貼簿貼上</source>
        <translation>Paste Picture</translation>
    </message>
    <message>
        <source>倍</source>
        <translation>×</translation>
    </message>
    <message>
        <source>目前顏色 - 滑鼠左鍵雙擊加入色票中</source>
        <translation>Current color - double-click to add it to the list</translation>
    </message>
    <message>
        <source>將擷取的顏色存入色目前色票</source>
        <translation>Save the picked colors in the open swatch set</translation>
    </message>
    <message>
        <source>確定存入色票</source>
        <translation>Save to Swatches</translation>
    </message>
</context>
<context>
    <name>MetafilePainter</name>
    <message>
        <source>不是 EMF 或 WMF 圖檔</source>
        <translation>Not an EMF or WMF picture</translation>
    </message>
    <message>
        <source>圖檔不完整，檔案可能已損壞</source>
        <translation>The picture is incomplete; the file may be damaged</translation>
    </message>
    <message>
        <source>圖檔內容有誤，檔案可能已損壞</source>
        <translation>The picture contains errors; the file may be damaged</translation>
    </message>
    <message>
        <source>圖檔沒有可用的尺寸</source>
        <translation>The picture has no usable size</translation>
    </message>
    <message>
        <source>圖檔內容過於複雜：繪製它所需的工作量超過檔案大小所允許的上限，檔案可能已損壞或是刻意製作的</source>
        <translation>The picture is too complex: drawing it takes more work than its file size allows. The file may be damaged or made to cause trouble</translation>
    </message>
    <message>
        <source>已取消讀取</source>
        <translation>Reading was canceled</translation>
    </message>
</context>
<context>
    <name>PictureOrMetafile</name>
    <message>
        <source>圖檔太大</source>
        <translation>The picture file is too large</translation>
    </message>
    <message>
        <source>圖檔 (%1)</source>
        <translation>Pictures (%1)</translation>
    </message>
</context>
<context>
    <name>pigmora::ImagePicker</name>
    <message>
        <source>已擷取顏色列表</source>
        <translation>Picked colors</translation>
    </message>
    <message>
        <source>開啟圖檔</source>
        <translation>Open Picture</translation>
    </message>
    <message>
        <source>正在讀取圖檔…</source>
        <translation>Reading the picture…</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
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
        <source>已有擷取顏色，確定放棄嗎？</source>
        <translation>You have picked colors. Discard them?</translation>
    </message>
</context>
<context>
    <name>pigmora::ScreenPicker</name>
    <message>
        <source>目前抓取顏色</source>
        <translation>Color under the pointer</translation>
    </message>
    <message>
        <source>螢幕放大鏡</source>
        <translation>Screen magnifier</translation>
    </message>
    <message>
        <source>資訊面板顯示於 &quot;左上方&quot;</source>
        <translation>Show this panel at the top left</translation>
    </message>
    <message>
        <source>資訊面板顯示於 &quot;左下方&quot;</source>
        <translation>Show this panel at the bottom left</translation>
    </message>
    <message>
        <source>資訊面板顯示於 &quot;右上方&quot;</source>
        <translation>Show this panel at the top right</translation>
    </message>
    <message>
        <source>資訊面板顯示於 &quot;右下方&quot;</source>
        <translation>Show this panel at the bottom right</translation>
    </message>
    <message>
        <source>取消螢幕取色 (ESC)</source>
        <translation>Cancel the eyedropper (Esc)</translation>
    </message>
    <message>
        <source>滑鼠左鍵單擊抓取顏色</source>
        <translation>Click to pick a color</translation>
    </message>
    <message>
        <source>鍵盤方向鍵微調移動</source>
        <translation>Arrow keys move one pixel</translation>
    </message>
    <message>
        <source>已擷取顏色 - 按住Ctrl 可拖曳項目</source>
        <translation>Picked colors - hold Ctrl to drag items</translation>
    </message>
    <message>
        <source>確定存入色票</source>
        <translation>Save to Swatches</translation>
    </message>
    <message>
        <source>將擷取的顏色存入色目前色票</source>
        <translation>Save the picked colors in the open swatch set</translation>
    </message>
    <message>
        <source>這個桌面環境沒有提供讀取螢幕畫面的方式，無法螢幕取色。</source>
        <translation>This desktop offers no way to read the screen, so the eyedropper cannot pick colors.</translation>
    </message>
    <message>
        <source>已有擷取顏色，確定放棄嗎？</source>
        <translation>You have picked colors. Discard them?</translation>
    </message>
</context>
</TS>
