<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
    <context>
        <name>AboutDialogView</name>
        <message>
            <source>About</source>
            <translation>关于</translation>
        </message>
        <message>
            <source>Tivora Printer Firmware Upgrade Tool</source>
            <translation>Tivora 打印机固件升级工具</translation>
        </message>
        <message>
            <source>Tool version:</source>
            <translation>工具版本：</translation>
        </message>
        <message>
            <source>Firmware version No.</source>
            <translation>固件版本号</translation>
        </message>
        <message>
            <source>User License Agreement</source>
            <translation>用户许可协议</translation>
        </message>
        <message>
            <source>Privacy Policy</source>
            <translation>隐私政策</translation>
        </message>
        <message>
            <source>Keep your printers on current firmware. All rights reserved.</source>
            <translation>让您的打印机始终使用最新固件。保留所有权利。</translation>
        </message>
    </context>
    <context>
        <name>CheckBoxHeader</name>
        <message>
            <source>Select all on this page</source>
            <translation>全选本页</translation>
        </message>
    </context>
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
        <name>FWInformation</name>
        <message>
            <source>Version info.</source>
            <translation>版本信息</translation>
        </message>
    </context>
    <context>
        <name>FirmwareDetection</name>
        <message>
            <source>The upgrade service could not be reached for %1 printer(s).</source>
            <translation>有 %1 台打印机无法连接升级服务。</translation>
        </message>
        <message>
            <source>%1 printer(s) have no newer firmware.</source>
            <translation>%1 台打印机没有更新的固件。</translation>
        </message>
        <message>
            <source>The upgrade service refused %1 printer(s): %2</source>
            <translation>升级服务拒绝了 %1 台打印机：%2</translation>
        </message>
    </context>
    <context>
        <name>PrintSearchDialog</name>
        <message>
            <source>Searching...</source>
            <translation>正在搜索...</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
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
        <name>RegistryFile</name>
        <message>
            <source>print.ini was not saved: another program keeps it locked.</source>
            <translation>print.ini 未保存：另一个程序锁定了该文件。</translation>
        </message>
        <message>
            <source>print.ini was not saved: it cannot be read.</source>
            <translation>print.ini 未保存：无法读取该文件。</translation>
        </message>
        <message>
            <source>print.ini was not saved: no copy of it can be written in its folder.</source>
            <translation>print.ini 未保存：无法在其所在文件夹中写入副本。</translation>
        </message>
        <message>
            <source>print.ini was not saved: the changed settings cannot be written.</source>
            <translation>print.ini 未保存：无法写入更改后的设置。</translation>
        </message>
        <message>
            <source>print.ini was not saved: it cannot be replaced.</source>
            <translation>print.ini 未保存：无法替换该文件。</translation>
        </message>
    </context>
    <context>
        <name>RegistryRefusalNotice</name>
        <message>
            <source>%1
The printer list was not changed. Repeat your last step once the file can be written again.
File: %2</source>
            <translation>%1
打印机列表未被更改。文件可以再次写入后，请重复您的上一步操作。
文件：%2</translation>
        </message>
    </context>
    <context>
        <name>SearchConfigView</name>
        <message>
            <source>Search for printers</source>
            <translation>搜索打印机</translation>
        </message>
        <message>
            <source>Select search mode</source>
            <translation>选择搜索方式</translation>
        </message>
        <message>
            <source>USB search</source>
            <translation>USB搜索</translation>
        </message>
        <message>
            <source>IP search</source>
            <translation>IP搜索</translation>
        </message>
        <message>
            <source>SNMPv1</source>
            <translation>SNMPv1</translation>
        </message>
        <message>
            <source>SNMPv2</source>
            <translation>SNMPv2</translation>
        </message>
        <message>
            <source>SNMPv3</source>
            <translation>SNMPv3</translation>
        </message>
        <message>
            <source>SNMP search retry count</source>
            <translation>SNMP搜索重试次数</translation>
        </message>
        <message>
            <source>SNMP search timeout time (seconds)</source>
            <translation>SNMP搜索超时时间（秒）</translation>
        </message>
        <message>
            <source>SNMPv1 community</source>
            <translation>SNMPv1团体名</translation>
        </message>
        <message>
            <source>SNMPv2 community</source>
            <translation>SNMPv2团体名</translation>
        </message>
        <message>
            <source>SNMPv3 user name</source>
            <translation>SNMPv3用户名</translation>
        </message>
        <message>
            <source>SNMPv3 password</source>
            <translation>SNMPv3密码</translation>
        </message>
        <message>
            <source>SNMPv3 private key</source>
            <translation>SNMPv3私钥</translation>
        </message>
        <message>
            <source>IP address range search</source>
            <translation>IP地址范围搜索</translation>
        </message>
        <message>
            <source>Fixed IP search</source>
            <translation>指定IP搜索</translation>
        </message>
        <message>
            <source>Range start part %1</source>
            <translation>范围起点第%1段</translation>
        </message>
        <message>
            <source>Range end part %1</source>
            <translation>范围终点第%1段</translation>
        </message>
        <message>
            <source>Fixed address part %1</source>
            <translation>指定地址第%1段</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Input</source>
            <translation>请输入</translation>
        </message>
        <message>
            <source>Clear %1</source>
            <translation>清除%1</translation>
        </message>
        <message>
            <source>Add Printer</source>
            <translation>添加打印机</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>全选</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>搜索</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>添加</translation>
        </message>
        <message>
            <source>Found printers</source>
            <translation>找到的打印机</translation>
        </message>
        <message>
            <source>Please select at least one SNMP version</source>
            <translation>请至少选择一个SNMP版本</translation>
        </message>
        <message>
            <source>Please enter the correct IP address</source>
            <translation>请输入正确的IP地址</translation>
        </message>
        <message>
            <source>SNMPV1 configuration information cannot be empty</source>
            <translation>SNMPV1配置信息不能为空</translation>
        </message>
        <message>
            <source>SNMPV2 configuration information cannot be empty</source>
            <translation>SNMPV2配置信息不能为空</translation>
        </message>
        <message>
            <source>SNMPV3 configuration information cannot be empty</source>
            <translation>SNMPV3配置信息不能为空</translation>
        </message>
        <message>
            <source>The IP address you entered is out of range, and the maximum number of IPs supported is</source>
            <translation>输入的IP地址超出范围，支持的最大IP数量为</translation>
        </message>
        <message>
            <source>Printer Search</source>
            <translation>打印机搜索</translation>
        </message>
        <message>
            <source>Printer unavailable</source>
            <translation>打印机不可用</translation>
        </message>
        <message>
            <source>No printer found</source>
            <translation>未找到打印机</translation>
        </message>
        <message>
            <source>No printer was added: the printer list file %1 was not found.</source>
            <translation>未添加打印机：找不到打印机列表文件 %1。</translation>
        </message>
        <message>
            <source>Configuration succeeded</source>
            <translation>配置成功</translation>
        </message>
        <message>
            <source>The maximum number of monitored printers has been reached. Please delete and try again!</source>
            <translation>已达到监控打印机的最大数量，请删除后重试！</translation>
        </message>
        <message>
            <source>Already existing printers</source>
            <translation>已存在的打印机</translation>
        </message>
        <message>
            <source>Already exist, update or not?</source>
            <translation>打印机已存在，是否更新？</translation>
        </message>
    </context>
    <context>
        <name>SearchResultDlg</name>
        <message>
            <source>Serial No.</source>
            <translation>序列号</translation>
        </message>
        <message>
            <source>Select %1</source>
            <translation>选择 %1</translation>
        </message>
    </context>
    <context>
        <name>SelectItem</name>
        <message>
            <source>Per page</source>
            <translation>每页</translation>
        </message>
    </context>
    <context>
        <name>UpgradeSession</name>
        <message>
            <source>Upgrade precautions:</source>
            <translation>升级注意事项：</translation>
        </message>
        <message>
            <source>Do not disconnect the power during the upgrade, and ensure the computer and printer are in wake-up state.</source>
            <translation>升级过程中请勿断开电源，并确保电脑和打印机处于唤醒状态。</translation>
        </message>
        <message>
            <source>The upgrade duration is affected by the computer processing speed and network speed, please wait patiently;</source>
            <translation>升级时长受电脑处理速度和网络速度影响，请耐心等待；</translation>
        </message>
        <message>
            <source>No printers need updating</source>
            <translation>没有需要升级的打印机</translation>
        </message>
        <message>
            <source>Please detect the firmware first</source>
            <translation>请先检测固件</translation>
        </message>
        <message>
            <source>Cancelled</source>
            <translation>已取消</translation>
        </message>
        <message>
            <source>No firmware could be downloaded for these printers: %1</source>
            <translation>无法为以下打印机下载固件：%1</translation>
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
        <message>
            <source>Waiting for restart</source>
            <translation>等待重启</translation>
        </message>
    </context>
    <context>
        <name>UpgradeStatusView</name>
        <message>
            <source>All</source>
            <translation>全部</translation>
        </message>
        <message>
            <source>Upgrade status</source>
            <translation>升级状态</translation>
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
        <name>WorkbookExport</name>
        <message>
            <source>ID</source>
            <translation>编号</translation>
        </message>
        <message>
            <source>Device model</source>
            <translation>设备型号</translation>
        </message>
        <message>
            <source>Connect Type</source>
            <translation>连接方式</translation>
        </message>
        <message>
            <source>Serial No.</source>
            <translation>序列号</translation>
        </message>
        <message>
            <source>Current Version</source>
            <translation>当前版本</translation>
        </message>
        <message>
            <source>New version</source>
            <translation>新版本</translation>
        </message>
        <message>
            <source>Upgrade status</source>
            <translation>升级状态</translation>
        </message>
        <message>
            <source>choose Dir</source>
            <translation>选择文件夹</translation>
        </message>
        <message>
            <source>Export succeeded</source>
            <translation>导出成功</translation>
        </message>
        <message>
            <source>The workbook %1 could not be saved: %2</source>
            <translation>无法保存工作簿 %1：%2</translation>
        </message>
    </context>
    <context>
        <name>loadingDialogForUpgrade</name>
        <message>
            <source>Upgrade progress</source>
            <translation>升级进度</translation>
        </message>
        <message>
            <source>Printers of this upgrade</source>
            <translation>本次升级的打印机</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Sending %1 %</source>
            <translation>正在发送 %1 %</translation>
        </message>
        <message>
            <source>Queued</source>
            <translation>排队中</translation>
        </message>
        <message>
            <source>Waiting for restart</source>
            <translation>等待重启</translation>
        </message>
        <message>
            <source>Downloading firmware, please keep the network connected...</source>
            <translation>正在下载固件，请保持网络连接...</translation>
        </message>
        <message>
            <source>Waiting for printers to restart... %1/%2</source>
            <translation>正在等待打印机重启... %1/%2</translation>
        </message>
        <message>
            <source>The printer being upgraded cannot be canceled. Printers waiting for upgrade will be canceled, and the cancellation may take a long time. Are you sure you want to cancel?</source>
            <translation>正在升级的打印机无法取消。等待升级的打印机将被取消，取消可能需要较长时间。确定要取消吗？</translation>
        </message>
        <message>
            <source>Canceling......</source>
            <translation>正在取消......</translation>
        </message>
    </context>
    <context>
        <name>loadingDialogView</name>
        <message>
            <source>Busy</source>
            <translation>忙碌</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
    </context>
    <context>
        <name>mainView</name>
        <message>
            <source>Upgrade status</source>
            <translation>升级状态</translation>
        </message>
        <message>
            <source>ID</source>
            <translation>编号</translation>
        </message>
        <message>
            <source>Device model</source>
            <translation>设备型号</translation>
        </message>
        <message>
            <source>Connect Type</source>
            <translation>连接方式</translation>
        </message>
        <message>
            <source>Serial No.</source>
            <translation>序列号</translation>
        </message>
        <message>
            <source>Current Version</source>
            <translation>当前版本</translation>
        </message>
        <message>
            <source>New version</source>
            <translation>新版本</translation>
        </message>
        <message>
            <source>Tivora Printer Firmware Upgrade Tool</source>
            <translation>Tivora 打印机固件升级工具</translation>
        </message>
        <message>
            <source>Search for printers</source>
            <translation>搜索打印机</translation>
        </message>
        <message>
            <source>Firmware detection</source>
            <translation>固件检测</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>帮助</translation>
        </message>
        <message>
            <source>About</source>
            <translation>关于</translation>
        </message>
        <message>
            <source>Del</source>
            <translation>删除</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>导出</translation>
        </message>
        <message>
            <source>Upgrade</source>
            <translation>升级</translation>
        </message>
        <message>
            <source>Per page</source>
            <translation>每页</translation>
        </message>
        <message>
            <source>Strip</source>
            <translation>条</translation>
        </message>
        <message>
            <source>First page</source>
            <translation>首页</translation>
        </message>
        <message>
            <source>Previous page</source>
            <translation>上一页</translation>
        </message>
        <message>
            <source>Next page</source>
            <translation>下一页</translation>
        </message>
        <message>
            <source>Last page</source>
            <translation>末页</translation>
        </message>
        <message>
            <source>Page number</source>
            <translation>页码</translation>
        </message>
        <message>
            <source>Printers</source>
            <translation>打印机</translation>
        </message>
        <message>
            <source>No content,</source>
            <translation>暂无内容，</translation>
        </message>
        <message>
            <source>Click "Search for Printers"</source>
            <translation>点击“搜索打印机”</translation>
        </message>
        <message>
            <source>Select %1</source>
            <translation>选择 %1</translation>
        </message>
        <message>
            <source>Total %1 item of data</source>
            <translation>共 %1 条数据</translation>
        </message>
        <message>
            <source>No program to open the help document was found. The document is here: %1</source>
            <translation>未找到可打开帮助文档的程序。文档位于：%1</translation>
        </message>
        <message>
            <source>Firmware version No.</source>
            <translation>固件版本号</translation>
        </message>
        <message>
            <source>Version release time:</source>
            <translation>版本发布时间：</translation>
        </message>
        <message>
            <source>Changelog</source>
            <translation>更新日志</translation>
        </message>
        <message>
            <source>Are you sure you want to delete the selected devices?</source>
            <translation>确定要删除所选设备吗？</translation>
        </message>
        <message>
            <source>This system does not support SSL, the upgrade service cannot be reached.</source>
            <translation>本系统不支持 SSL，无法连接升级服务。</translation>
        </message>
        <message>
            <source>Detecting firmware... Please wait patiently</source>
            <translation>正在检测固件……请耐心等待</translation>
        </message>
    </context>
</TS>
