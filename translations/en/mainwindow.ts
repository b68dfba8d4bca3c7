<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_TW">
<context>
    <name>MainWindow</name>
    <message>
        <source>Pigmora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>目前顏色 - 滑鼠左鍵雙擊加入色票中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按一下將目前顏色替換成網頁安全色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存入暫存色 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存入暫存色 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>暫存顏色 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>暫存顏色 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#000000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGB : 0 , 0 , 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HSB : 0 , 0 , 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>網頁色盤</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>網頁216安全色色盤</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>螢幕取色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>擷取螢幕上的顏色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>複製 HTML 格式到剪貼簿</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>複製 CSS 格式到剪貼簿</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>貼上色碼</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGB 調色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>紅 (R)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>綠 (G)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>藍 (B)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HSB 調色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>調整桿不受濃度及亮度影響</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>色相 (H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>濃度 (S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>亮度 (B)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>色環調色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#RingBackground { background: white; }</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>樣式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>色環不受濃度及亮度影響</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>色票 :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>色票清單</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選擇色票目錄</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>色票樣式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>往上移</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>往下移</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>增加</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>刪除選取</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>清除全部</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>目前為選色模式，調配好顏色後按下確定鈕</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>color: #800000;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>確定 (Enter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消 (Esc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>立方體色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>連續色調</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>關閉網頁色盤</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#Shape1 { border: 1px solid white; background: transparent; }</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>色票</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>色碼</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>複製其他</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工具</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>轉換目前顏色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選項</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>說明</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新增色票</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重新命名色票</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>刪除色票</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>復原</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重做</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加入目前顏色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加入分隔線</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+Ins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加入文字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Ins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>匯出色票</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>匯入色票</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>複製 HTML  (沒有 # 符號)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>複製 CSS  (百分比)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>複製 HSB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>複製 RGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>複製 Long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>複製 Hex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>複製 HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>複製 CSS </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>複製 C / C++</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>複製 Delphi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>複製 VB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>單點取色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>多點取色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>轉換成網頁安全色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>轉換成反相色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>轉換成互補色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>亂數顏色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>圖像取色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>歷史記錄</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+F12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>混色工具</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>相關色工具</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>版面配色工具</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>對比度工具</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>色盲模擬工具</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>圖片顏色分析工具</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>顯示 RGB 資訊</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>顯示 HSB 資訊</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>顯示 HTML 資訊</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不顯示資訊</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>色塊風格</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>檢測網頁安全色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>顯示工具提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最上層顯示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使用說明</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>每日小秘訣</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>關於</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
