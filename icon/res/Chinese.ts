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
