<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
    <context>
        <name>CustomMsgBoxDlg</name>
        <message>
            <source>Tips</source>
            <translation>提示</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
    </context>
    <context>
        <name>DialogFrame</name>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
    </context>
    <context>
        <name>PrinterRegistry</name>
        <message>
            <source>Loading now...</source>
            <translation>正在加载...</translation>
        </message>
    </context>
    <context>
        <name>PrinterStatus</name>
        <message>
            <source>No USB connection</source>
            <translation>USB 未连接</translation>
        </message>
        <message>
            <source>No network</source>
            <translation>无网络</translation>
        </message>
        <message>
            <source>Ready</source>
            <translation>就绪</translation>
        </message>
        <message>
            <source>Sleep</source>
            <translation>睡眠</translation>
        </message>
        <message>
            <source>Initializing</source>
            <translation>初始化中</translation>
        </message>
        <message>
            <source>Warming Up</source>
            <translation>预热中</translation>
        </message>
        <message>
            <source>Printing</source>
            <translation>打印中</translation>
        </message>
        <message>
            <source>Crit (int) err</source>
            <translation>严重（内部）错误</translation>
        </message>
        <message>
            <source>Front cover open</source>
            <translation>前盖打开</translation>
        </message>
        <message>
            <source>Rear cover open</source>
            <translation>后盖打开</translation>
        </message>
        <message>
            <source>Cartridge not installed</source>
            <translation>未安装硒鼓</translation>
        </message>
        <message>
            <source>Cartridge mismatched</source>
            <translation>硒鼓不匹配</translation>
        </message>
        <message>
            <source>Out of toner</source>
            <translation>碳粉用尽</translation>
        </message>
        <message>
            <source>Automatic feeder tray is out of paper</source>
            <translation>自动进纸盒缺纸</translation>
        </message>
        <message>
            <source>Manual feeder tray is out of paper</source>
            <translation>手动进纸盒缺纸</translation>
        </message>
        <message>
            <source>Feed Failed</source>
            <translation>进纸失败</translation>
        </message>
        <message>
            <source>Feed Jam</source>
            <translation>进纸卡纸</translation>
        </message>
        <message>
            <source>Middle Jam</source>
            <translation>中部卡纸</translation>
        </message>
        <message>
            <source>Exit Jam</source>
            <translation>出纸卡纸</translation>
        </message>
        <message>
            <source>Duplex unit jam</source>
            <translation>双面单元卡纸</translation>
        </message>
        <message>
            <source>Printing paper size mismatch error</source>
            <translation>打印纸张尺寸不匹配</translation>
        </message>
        <message>
            <source>Paper Unmatched</source>
            <translation>纸张不匹配</translation>
        </message>
        <message>
            <source>No drum</source>
            <translation>无感光鼓</translation>
        </message>
        <message>
            <source>Out of drum</source>
            <translation>感光鼓寿命已尽</translation>
        </message>
        <message>
            <source>Cancelling</source>
            <translation>正在取消</translation>
        </message>
        <message>
            <source>Duplex printing paper size mismatch error</source>
            <translation>双面打印纸张尺寸不匹配</translation>
        </message>
        <message>
            <source>Drum Units Mismat.</source>
            <translation>感光鼓不匹配</translation>
        </message>
        <message>
            <source>Low toner in cartridge</source>
            <translation>硒鼓碳粉不足</translation>
        </message>
        <message>
            <source>life of the drum unit will come to an end</source>
            <translation>感光鼓即将达到使用寿命</translation>
        </message>
        <message>
            <source>Toner remainder of toner cartridge is low and life of the drum unit will come to an end</source>
            <translation>碳粉余量不足，且感光鼓即将达到使用寿命</translation>
        </message>
        <message>
            <source>Unknown error</source>
            <translation>未知错误</translation>
        </message>
    </context>
    <context>
        <name>UpgradeState</name>
        <message>
            <source>Upgradable</source>
            <translation>可升级</translation>
        </message>
        <message>
            <source>Upgrade failed</source>
            <translation>升级失败</translation>
        </message>
        <message>
            <source>Latest version</source>
            <translation>已是最新版本</translation>
        </message>
        <message>
            <source>Failed to upgrade</source>
            <translation>无法升级</translation>
        </message>
        <message>
            <source>Not detected</source>
            <translation>未检测</translation>
        </message>
        <message>
            <source>Unknown status</source>
            <translation>未知状态</translation>
        </message>
    </context>
    <context>
        <name>UserLicenseDialog</name>
        <message>
            <source>I agree</source>
            <translation>我同意</translation>
        </message>
        <message>
            <source>User License Agreement</source>
            <translation>用户许可协议</translation>
        </message>
        <message>
            <source>and</source>
            <translation>和</translation>
        </message>
        <message>
            <source>Privacy Policy</source>
            <translation>隐私政策</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>下一步</translation>
        </message>
    </context>
    <context>
        <name>mainView</name>
        <message>
            <source>Tivora Printer Firmware Upgrade Tool</source>
            <translation>Tivora 打印机固件升级工具</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>帮助</translation>
        </message>
        <message>
            <source>No content,</source>
            <translation>暂无内容，</translation>
        </message>
        <message>
            <source>Click "Search for Printers"</source>
            <translation>请点击“搜索打印机”</translation>
        </message>
        <message>
            <source>Are you sure you want to delete the selected devices?</source>
            <translation>确定要删除所选设备吗？</translation>
        </message>
    </context>
</TS>
