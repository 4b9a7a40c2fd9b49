<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>Glowmere</name>
    <message>
        <location filename="../src/bus/BusAdaptor.cpp" line="39"/>
        <source>The property %1 can only be read.</source>
        <translation>Свойство %1 доступно только для чтения.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayCommands.cpp" line="46"/>
        <source>%1 has no input source to switch.</source>
        <translation>У %1 нет входа для переключения.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayCommands.cpp" line="52"/>
        <source>%1 has no input 0x%2.</source>
        <translation>У %1 нет входа 0x%2.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayCommands.cpp" line="132"/>
        <source>A change in percent is a finite number.</source>
        <translation>Изменение в процентах должно быть конечным числом.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayCommands.cpp" line="177"/>
        <source>No display has the feature 0x%1.</source>
        <translation>Ни у одного экрана нет функции 0x%1.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayCommands.cpp" line="248"/>
        <source>%1 does not know its input for this computer yet.</source>
        <translation>%1 пока не знает свой вход для этого компьютера.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayCommands.cpp" line="252"/>
        <source>%1 is already returning to this computer.</source>
        <translation>%1 уже возвращается на этот компьютер.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayCommands.cpp" line="262"/>
        <source>The return of %1 to this computer was replaced by another input choice.</source>
        <translation>Возврат %1 на этот компьютер заменён другим выбором входа.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayCommands.cpp" line="270"/>
        <source>%1 did not return to this computer&apos;s input.</source>
        <translation>%1 не вернулся на вход этого компьютера.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayCommands.cpp" line="279"/>
        <source>%1 has no DDC/CI connection to read.</source>
        <translation>У %1 нет подключения DDC/CI для чтения.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayFeatures.cpp" line="54"/>
        <source>%1 has no feature 0x%2.</source>
        <translation>У %1 нет функции 0x%2.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayFeatures.cpp" line="89"/>
        <source>%1 of %2 can only be read.</source>
        <translation>%1 у %2 доступно только для чтения.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayFeatures.cpp" line="101"/>
        <source>%1 is not one of the values of %2 on %3.</source>
        <translation>%1 не входит в значения %2 на %3.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayFeatures.cpp" line="106"/>
        <source>%1 is over the maximum %2 of %3 on %4.</source>
        <translation>%1 больше максимума %2 для %3 на %4.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayFeatures.cpp" line="128"/>
        <location filename="../src/bus/DisplayFeatures.cpp" line="155"/>
        <source>%1 of %2 is not a level; set one of its values instead.</source>
        <translation>%1 у %2 — не уровень; задайте вместо этого одно из его значений.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayFeatures.cpp" line="133"/>
        <source>The current %1 of %2 is not known yet.</source>
        <translation>Текущее значение «%1» у %2 пока неизвестно.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayFeatures.cpp" line="144"/>
        <source>%1 is not a percentage from 0 to 100.</source>
        <translation>%1 — не процент от 0 до 100.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayObject.cpp" line="29"/>
        <location filename="../src/model/ExternalDisplayInputs.cpp" line="72"/>
        <source>Input 0x</source>
        <translation>Вход 0x</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayObject.cpp" line="147"/>
        <source>The control mode is one of &quot;automatic&quot;, &quot;ddc&quot; and &quot;software&quot;.</source>
        <translation>Режим управления — одно из значений &quot;automatic&quot;, &quot;ddc&quot; и &quot;software&quot;.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayObject.cpp" line="160"/>
        <source>%1 is no longer connected.</source>
        <translation>%1 больше не подключён.</translation>
    </message>
    <message>
        <location filename="../src/bus/LinkedMethods.cpp" line="23"/>
        <source>%1 is outside the linked brightness&apos;s range of 0 to 1.</source>
        <translation>%1 вне диапазона связанной яркости от 0 до 1.</translation>
    </message>
    <message>
        <location filename="../src/bus/LinkedMethods.cpp" line="32"/>
        <source>%1 is still reading its settings; try again in a moment.</source>
        <translation>%1 ещё считывает свои настройки; повторите попытку чуть позже.</translation>
    </message>
    <message>
        <location filename="../src/bus/LinkedMethods.cpp" line="60"/>
        <location filename="../src/bus/RootObject.cpp" line="244"/>
        <source>%1 is not a change from -100 to 100 percent.</source>
        <translation>%1 — не изменение от -100 до 100 процентов.</translation>
    </message>
    <message>
        <location filename="../src/bus/PauseMethods.cpp" line="28"/>
        <source>A pause lasts an &quot;hour&quot;, until &quot;tomorrow&quot; or until &quot;resumed&quot;, not &quot;%1&quot;.</source>
        <translation>Пауза длится &quot;hour&quot;, до &quot;tomorrow&quot; или до &quot;resumed&quot;, но не &quot;%1&quot;.</translation>
    </message>
    <message>
        <location filename="../src/bus/PropertiesAdaptor.cpp" line="32"/>
        <source>It is gone.</source>
        <translation>Его больше нет.</translation>
    </message>
    <message>
        <location filename="../src/bus/PropertiesAdaptor.cpp" line="50"/>
        <source>%1 is of type %2, not %3.</source>
        <translation>%1 имеет тип %2, а не %3.</translation>
    </message>
    <message>
        <location filename="../src/bus/PropertiesAdaptor.cpp" line="68"/>
        <location filename="../src/bus/PropertiesAdaptor.cpp" line="99"/>
        <location filename="../src/bus/PropertiesAdaptor.cpp" line="125"/>
        <source>No interface %1 here.</source>
        <translation>Здесь нет интерфейса %1.</translation>
    </message>
    <message>
        <location filename="../src/bus/PropertiesAdaptor.cpp" line="75"/>
        <location filename="../src/bus/PropertiesAdaptor.cpp" line="107"/>
        <source>No property %1 in %2.</source>
        <translation>В %2 нет свойства %1.</translation>
    </message>
    <message>
        <location filename="../src/bus/RootObject.cpp" line="149"/>
        <source>No display shows a brightness to link.</source>
        <translation>Ни один экран не показывает яркость для связывания.</translation>
    </message>
    <message>
        <location filename="../src/bus/RootObject.cpp" line="155"/>
        <source>This computer has no built-in display to control.</source>
        <translation>У этого компьютера нет встроенного экрана для управления.</translation>
    </message>
    <message>
        <location filename="../src/bus/RootObject.cpp" line="174"/>
        <source>The built-in brightness is a number from 0 to 1.</source>
        <translation>Яркость встроенного экрана — число от 0 до 1.</translation>
    </message>
    <message>
        <location filename="../src/bus/RootObject.cpp" line="179"/>
        <source>%1 is outside the built-in brightness&apos;s range of 0 to 1.</source>
        <translation>%1 вне диапазона яркости встроенного экрана от 0 до 1.</translation>
    </message>
    <message>
        <location filename="../src/bus/RootObject.cpp" line="184"/>
        <source>The built-in display&apos;s brightness can&apos;t be set.</source>
        <translation>Яркость встроенного экрана нельзя изменить.</translation>
    </message>
    <message>
        <location filename="../src/bus/RootObject.cpp" line="197"/>
        <source>The linked brightness is a number from 0 to 1.</source>
        <translation>Связанная яркость — число от 0 до 1.</translation>
    </message>
    <message>
        <location filename="../src/bus/RootObject.cpp" line="209"/>
        <source>Glowmere is still starting.</source>
        <translation>Glowmere ещё запускается.</translation>
    </message>
    <message>
        <location filename="../src/bus/RootObject.cpp" line="237"/>
        <source>&quot;%1&quot; is neither a feature&apos;s name nor a VCP code.</source>
        <translation>&quot;%1&quot; — не имя функции и не код VCP.</translation>
    </message>
    <message>
        <location filename="../src/bus/SceneMethods.cpp" line="42"/>
        <source>There is no scene &quot;%1&quot;.</source>
        <translation>Сцены &quot;%1&quot; нет.</translation>
    </message>
    <message>
        <location filename="../src/bus/SceneMethods.cpp" line="64"/>
        <source>That name cannot be a scene&apos;s.</source>
        <translation>Это имя не может быть именем сцены.</translation>
    </message>
    <message>
        <location filename="../src/bus/SceneMethods.cpp" line="71"/>
        <source>No display is connected to save a scene of.</source>
        <translation>Не подключено ни одного экрана, чтобы сохранить сцену.</translation>
    </message>
    <message>
        <location filename="../src/bus/SceneMethods.cpp" line="76"/>
        <location filename="../src/ui/settings/SaveSceneDialog.cpp" line="79"/>
        <source>There are as many scenes as can be kept; delete one to save another.</source>
        <translation>Сохранено максимальное число сцен; удалите одну, чтобы сохранить другую.</translation>
    </message>
    <message>
        <location filename="../src/bus/StepMethods.cpp" line="65"/>
        <source>&quot;%1&quot; is neither &quot;up&quot; nor &quot;down&quot;.</source>
        <translation>&quot;%1&quot; — не &quot;up&quot; и не &quot;down&quot;.</translation>
    </message>
    <message>
        <location filename="../src/bus/StepMethods.cpp" line="68"/>
        <source>&quot;%1&quot; is neither &quot;pointer&quot; nor &quot;all&quot;.</source>
        <translation>&quot;%1&quot; — не &quot;pointer&quot; и не &quot;all&quot;.</translation>
    </message>
    <message>
        <location filename="../src/ctl/Ctl.cpp" line="71"/>
        <source>unknown option &quot;%1&quot;</source>
        <translation>неизвестный параметр &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../src/ctl/Ctl.cpp" line="95"/>
        <source>unknown command &quot;%1&quot;</source>
        <translation>неизвестная команда &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../src/ctl/Ctl.cpp" line="96"/>
        <source>wrong number of arguments for %1</source>
        <translation>неверное число аргументов для %1</translation>
    </message>
    <message>
        <location filename="../src/ctl/Ctl.cpp" line="106"/>
        <source>there is no session bus to reach Glowmere on</source>
        <translation>нет сеансовой шины, через которую можно связаться с Glowmere</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlBus.cpp" line="21"/>
        <source>Glowmere is not running, and D-Bus could not start it.</source>
        <translation>Glowmere не запущен, и D-Bus не смог его запустить.</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlBus.cpp" line="25"/>
        <source>That display is no longer connected.</source>
        <translation>Этот экран больше не подключён.</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlBus.cpp" line="30"/>
        <source>Glowmere did not answer in time.</source>
        <translation>Glowmere не ответил вовремя.</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlBus.cpp" line="77"/>
        <source>Glowmere gave an empty answer.</source>
        <translation>Glowmere вернул пустой ответ.</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="175"/>
        <source>skipped %1 %2: %3</source>
        <translation>пропущен %1 %2: %3</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="182"/>
        <source>no display took it</source>
        <translation>ни один экран не принял изменение</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="198"/>
        <source>%1 has no feature %2.</source>
        <translation>У %1 нет функции %2.</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="231"/>
        <location filename="../src/ctl/CtlCommands.cpp" line="326"/>
        <source>unknown feature &quot;%1&quot;</source>
        <translation>неизвестная функция &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="277"/>
        <source>output off</source>
        <translation>выход выключен</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="300"/>
        <source>&quot;%1&quot; is not a linked brightness: use 40%, +10% or 0.4</source>
        <translation>&quot;%1&quot; — не связанная яркость: используйте 40%, +10% или 0.4</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="319"/>
        <source>set takes DISPLAY FEATURE VALUE, or linked VALUE</source>
        <translation>set принимает DISPLAY FEATURE VALUE или linked VALUE</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="333"/>
        <source>&quot;%1&quot; is not a value: use 40, +10, -10, 40% or 0x11</source>
        <translation>&quot;%1&quot; — не значение: используйте 40, +10, -10, 40% или 0x11</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="380"/>
        <source>%1 has no input &quot;%2&quot;.</source>
        <translation>У %1 нет входа &quot;%2&quot;.</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="406"/>
        <source>output is &quot;on&quot; or &quot;off&quot;, not &quot;%1&quot;</source>
        <translation>output — это &quot;on&quot; или &quot;off&quot;, но не &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="432"/>
        <source>%1 is back on this computer&apos;s input</source>
        <translation>%1 снова на входе этого компьютера</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="460"/>
        <source>&quot;%1&quot; is not a brightness: use 70%, +10% or 0.7</source>
        <translation>&quot;%1&quot; — не яркость: используйте 70%, +10% или 0.7</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="483"/>
        <source>scene takes list, apply NAME or save NAME</source>
        <translation>scene принимает list, apply NAME или save NAME</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="522"/>
        <source>not connected, skipped: %1</source>
        <translation>не подключены, пропущены: %1</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="549"/>
        <source>pause takes 1h, tomorrow, on or off, not &quot;%1&quot;</source>
        <translation>pause принимает 1h, tomorrow, on или off, но не &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="581"/>
        <source>sun takes --date YYYY-MM-DD and --at LAT,LON</source>
        <translation>sun принимает --date YYYY-MM-DD и --at LAT,LON</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="605"/>
        <source>step takes up or down</source>
        <translation>step принимает up или down</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="617"/>
        <source>step does not take &quot;%1&quot;</source>
        <translation>step не принимает &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlSelection.cpp" line="29"/>
        <source>No display matches &quot;%1&quot;.</source>
        <translation>Ни один экран не соответствует &quot;%1&quot;.</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlSelection.cpp" line="40"/>
        <source>&quot;%1&quot; could mean more than one display: %2. Name one by its index or key, or use &quot;all&quot;.</source>
        <translation>&quot;%1&quot; может означать больше одного экрана: %2. Укажите один по индексу или ключу либо используйте &quot;all&quot;.</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlSelection.cpp" line="64"/>
        <source>DISPLAY is empty: give an index from &quot;list&quot;, a key, a name or &quot;all&quot;</source>
        <translation>DISPLAY пуст: укажите индекс из &quot;list&quot;, ключ, имя или &quot;all&quot;</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlSelection.cpp" line="72"/>
        <source>There is no display to act on.</source>
        <translation>Нет экрана, к которому можно применить действие.</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="23"/>
        <source>Native</source>
        <translation>Исходное</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="32"/>
        <source>User 1</source>
        <translation>Пользователь 1</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="33"/>
        <source>User 2</source>
        <translation>Пользователь 2</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="34"/>
        <source>User 3</source>
        <translation>Пользователь 3</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="44"/>
        <source>No scaling</source>
        <translation>Без масштабирования</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="45"/>
        <source>Full screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="46"/>
        <source>Max vertical</source>
        <translation>Максимум по вертикали</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="47"/>
        <source>Max horizontal</source>
        <translation>Максимум по горизонтали</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="48"/>
        <source>Max vertical, no distortion</source>
        <translation>Максимум по вертикали без искажений</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="49"/>
        <source>Max horizontal, no distortion</source>
        <translation>Максимум по горизонтали без искажений</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="51"/>
        <source>Non-linear</source>
        <translation>Нелинейное</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="57"/>
        <source>Muted</source>
        <translation>Без звука</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="57"/>
        <source>Sound on</source>
        <translation>Звук включён</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="61"/>
        <source>N/A</source>
        <translation>Н/Д</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="65"/>
        <source>Disabled</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="65"/>
        <source>Enabled</source>
        <translation>Включено</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="70"/>
        <source>Chinese (Trad.)</source>
        <translation>Китайский (трад.)</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="71"/>
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="72"/>
        <source>French</source>
        <translation>Французский</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="73"/>
        <source>German</source>
        <translation>Немецкий</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="74"/>
        <source>Italian</source>
        <translation>Итальянский</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="75"/>
        <source>Japanese</source>
        <translation>Японский</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="76"/>
        <source>Korean</source>
        <translation>Корейский</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="77"/>
        <source>Portuguese (PT)</source>
        <translation>Португальский (PT)</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="78"/>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="79"/>
        <source>Spanish</source>
        <translation>Испанский</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="80"/>
        <source>Swedish</source>
        <translation>Шведский</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="81"/>
        <source>Turkish</source>
        <translation>Турецкий</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="82"/>
        <source>Chinese (Simpl.)</source>
        <translation>Китайский (упр.)</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="83"/>
        <source>Portuguese (BR)</source>
        <translation>Португальский (BR)</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="84"/>
        <source>Arabic</source>
        <translation>Арабский</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="85"/>
        <source>Bulgarian</source>
        <translation>Болгарский</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="86"/>
        <source>Croatian</source>
        <translation>Хорватский</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="87"/>
        <source>Czech</source>
        <translation>Чешский</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="88"/>
        <source>Danish</source>
        <translation>Датский</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="89"/>
        <source>Dutch</source>
        <translation>Нидерландский</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="90"/>
        <source>Estonian</source>
        <translation>Эстонский</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="91"/>
        <source>Finnish</source>
        <translation>Финский</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="92"/>
        <source>Greek</source>
        <translation>Греческий</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="93"/>
        <source>Hebrew</source>
        <translation>Иврит</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="95"/>
        <source>Hungarian</source>
        <translation>Венгерский</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="96"/>
        <source>Latvian</source>
        <translation>Латышский</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="97"/>
        <source>Lithuanian</source>
        <translation>Литовский</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="98"/>
        <source>Norwegian</source>
        <translation>Норвежский</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="99"/>
        <source>Polish</source>
        <translation>Польский</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="100"/>
        <source>Romanian</source>
        <translation>Румынский</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="101"/>
        <source>Serbian</source>
        <translation>Сербский</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="102"/>
        <source>Slovak</source>
        <translation>Словацкий</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="103"/>
        <source>Slovenian</source>
        <translation>Словенский</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="104"/>
        <source>Thai</source>
        <translation>Тайский</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="105"/>
        <source>Ukrainian</source>
        <translation>Украинский</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="106"/>
        <source>Vietnamese</source>
        <translation>Вьетнамский</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="112"/>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="113"/>
        <location filename="../src/ui/logic/settings/KeyTexts.cpp" line="52"/>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="113"/>
        <source>Suspended</source>
        <translation>Ожидание</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="114"/>
        <source>Off (button)</source>
        <translation>Выкл. (кнопкой)</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="120"/>
        <source>Standard</source>
        <translation>Стандартный</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="121"/>
        <source>Productivity</source>
        <translation>Работа</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="122"/>
        <source>Mixed</source>
        <translation>Смешанный</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="123"/>
        <source>Movie</source>
        <translation>Кино</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="124"/>
        <source>User</source>
        <translation>Пользовательский</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="125"/>
        <source>Games</source>
        <translation>Игры</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="126"/>
        <source>Sports</source>
        <translation>Спорт</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="127"/>
        <source>Professional</source>
        <translation>Профессиональный</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="128"/>
        <source>Standard (intermediate)</source>
        <translation>Стандартный (средний)</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="129"/>
        <source>Standard (long)</source>
        <translation>Стандартный (длинный)</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="131"/>
        <source>Dynamic contrast</source>
        <translation>Динамическая контрастность</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="143"/>
        <source>Restore factory defaults</source>
        <translation>Восстановить заводские настройки</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="145"/>
        <source>Restore brightness and contrast</source>
        <translation>Восстановить яркость и контрастность</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="147"/>
        <source>Restore geometry</source>
        <translation>Восстановить геометрию</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="148"/>
        <source>Restore factory colors</source>
        <translation>Восстановить заводские цвета</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="150"/>
        <source>Color temperature</source>
        <translation>Цветовая температура</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="152"/>
        <location filename="../src/ui/logic/settings/SceneTexts.cpp" line="45"/>
        <location filename="../src/ui/logic/settings/SceneTexts.cpp" line="57"/>
        <location filename="../src/ui/osd/LevelPanel.cpp" line="34"/>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="153"/>
        <location filename="../src/ui/logic/settings/SceneTexts.cpp" line="47"/>
        <source>Contrast</source>
        <translation>Контрастность</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="154"/>
        <source>Color preset</source>
        <translation>Цветовая предустановка</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="156"/>
        <source>Red gain</source>
        <translation>Усиление красного</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="157"/>
        <source>Green gain</source>
        <translation>Усиление зелёного</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="158"/>
        <source>Blue gain</source>
        <translation>Усиление синего</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="160"/>
        <source>Auto color</source>
        <translation>Автонастройка цвета</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="161"/>
        <source>Horizontal position</source>
        <translation>Положение по горизонтали</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="163"/>
        <source>Vertical position</source>
        <translation>Положение по вертикали</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="165"/>
        <source>Clock phase</source>
        <translation>Фаза синхронизации</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="166"/>
        <source>Red saturation</source>
        <translation>Насыщенность красного</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="167"/>
        <source>Yellow saturation</source>
        <translation>Насыщенность жёлтого</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="169"/>
        <source>Green saturation</source>
        <translation>Насыщенность зелёного</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="171"/>
        <source>Cyan saturation</source>
        <translation>Насыщенность голубого</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="173"/>
        <source>Blue saturation</source>
        <translation>Насыщенность синего</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="175"/>
        <source>Magenta saturation</source>
        <translation>Насыщенность пурпурного</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="177"/>
        <location filename="../src/ui/logic/settings/SceneTexts.cpp" line="51"/>
        <source>Input</source>
        <translation>Вход</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="179"/>
        <source>Red black level</source>
        <translation>Уровень чёрного (красный)</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="181"/>
        <source>Green black level</source>
        <translation>Уровень чёрного (зелёный)</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="183"/>
        <source>Blue black level</source>
        <translation>Уровень чёрного (синий)</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="185"/>
        <source>Gamma</source>
        <translation>Гамма</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="186"/>
        <source>Scaling</source>
        <translation>Масштабирование</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="187"/>
        <source>Sharpness</source>
        <translation>Резкость</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="188"/>
        <source>Saturation</source>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="189"/>
        <location filename="../src/ui/logic/cards/CardText.cpp" line="59"/>
        <source>Mute</source>
        <translation>Выключить звук</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="190"/>
        <source>Treble</source>
        <translation>Высокие частоты</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="191"/>
        <source>Hue</source>
        <translation>Оттенок</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="192"/>
        <source>Bass</source>
        <translation>Низкие частоты</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="193"/>
        <source>Balance</source>
        <translation>Баланс</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="194"/>
        <source>Red hue</source>
        <translation>Оттенок красного</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="195"/>
        <source>Yellow hue</source>
        <translation>Оттенок жёлтого</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="196"/>
        <source>Green hue</source>
        <translation>Оттенок зелёного</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="197"/>
        <source>Cyan hue</source>
        <translation>Оттенок голубого</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="198"/>
        <source>Blue hue</source>
        <translation>Оттенок синего</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="199"/>
        <source>Magenta hue</source>
        <translation>Оттенок пурпурного</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="200"/>
        <source>Orientation</source>
        <translation>Ориентация</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="202"/>
        <source>Vertical frequency</source>
        <translation>Частота обновления</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="204"/>
        <source>Usage hours</source>
        <translation>Часы работы</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="206"/>
        <source>On-screen menu (OSD)</source>
        <translation>Экранное меню (OSD)</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="208"/>
        <source>OSD language</source>
        <translation>Язык OSD</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="210"/>
        <source>Power</source>
        <translation>Питание</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="211"/>
        <source>Picture mode</source>
        <translation>Режим изображения</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="222"/>
        <source>Composite 1</source>
        <translation>Композитный 1</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="223"/>
        <source>Composite 2</source>
        <translation>Композитный 2</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="229"/>
        <source>Component 1</source>
        <translation>Компонентный 1</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="230"/>
        <source>Component 2</source>
        <translation>Компонентный 2</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="231"/>
        <source>Component 3</source>
        <translation>Компонентный 3</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="270"/>
        <source>Vendor 0x</source>
        <translation>Производитель 0x</translation>
    </message>
    <message>
        <location filename="../src/ddc/VCPInfo.cpp" line="10"/>
        <source>Main</source>
        <translation>Основное</translation>
    </message>
    <message>
        <location filename="../src/ddc/VCPInfo.cpp" line="12"/>
        <source>Picture</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <location filename="../src/ddc/VCPInfo.cpp" line="14"/>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <location filename="../src/ddc/VCPInfo.cpp" line="16"/>
        <source>Audio</source>
        <translation>Звук</translation>
    </message>
    <message>
        <location filename="../src/ddc/VCPInfo.cpp" line="18"/>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <location filename="../src/ddc/VCPInfo.cpp" line="20"/>
        <source>Info</source>
        <translation>Сведения</translation>
    </message>
    <message>
        <location filename="../src/ddc/VCPInfo.cpp" line="22"/>
        <source>Vendor specific</source>
        <translation>Особое для производителя</translation>
    </message>
    <message>
        <location filename="../src/manager/AmbientLight.cpp" line="88"/>
        <source>Not followed: the light sensor reports in %1, not in lux.</source>
        <translation>Не используется: датчик освещённости измеряет в %1, а не в люксах.</translation>
    </message>
    <message>
        <location filename="../src/manager/DisplayManagerOutputs.cpp" line="22"/>
        <source>This computer&apos;s only active display can&apos;t be turned off.</source>
        <translation>Единственный активный экран этого компьютера нельзя выключить.</translation>
    </message>
    <message>
        <location filename="../src/manager/DisplayManagerOutputs.cpp" line="43"/>
        <source>The window server refused to turn the output off for %1.</source>
        <translation>Оконный сервер отказался выключить выход для %1.</translation>
    </message>
    <message>
        <location filename="../src/manager/DisplayManagerOutputs.cpp" line="77"/>
        <source>Couldn&apos;t turn %1 back on. If it was disconnected, plug the cable back in.</source>
        <translation>Не удалось снова включить %1. Если кабель был отсоединён, подключите его снова.</translation>
    </message>
    <message>
        <location filename="../src/manager/DisplayManagerReturn.cpp" line="87"/>
        <source>%1 did not return to this computer&apos;s input. Try again or use the monitor&apos;s buttons.</source>
        <translation>%1 не вернулся на вход этого компьютера. Повторите попытку или воспользуйтесь кнопками монитора.</translation>
    </message>
    <message>
        <location filename="../src/manager/Pause.cpp" line="61"/>
        <source>Paused until resumed</source>
        <translation>Приостановлено до возобновления</translation>
    </message>
    <message>
        <location filename="../src/manager/Pause.cpp" line="64"/>
        <source>Paused until tomorrow</source>
        <translation>Приостановлено до завтра</translation>
    </message>
    <message>
        <location filename="../src/manager/Pause.cpp" line="66"/>
        <source>Paused until %1</source>
        <translation>Приостановлено до %1</translation>
    </message>
    <message>
        <location filename="../src/manager/SceneBook.cpp" line="131"/>
        <location filename="../src/ui/cards/BuiltInCard.cpp" line="16"/>
        <location filename="../src/ui/cards/BuiltInCard.cpp" line="25"/>
        <location filename="../src/ui/logic/cards/CardText.cpp" line="88"/>
        <location filename="../src/ui/logic/tray/TrayBrightness.cpp" line="37"/>
        <source>Built-in Display</source>
        <translation>Встроенный экран</translation>
    </message>
    <message>
        <location filename="../src/manager/SceneBook.cpp" line="240"/>
        <source>Some displays of the scene are not connected: %1.</source>
        <translation>Некоторые экраны сцены не подключены: %1.</translation>
    </message>
    <message>
        <location filename="../src/manager/ScheduleRunner.cpp" line="131"/>
        <source>Skipped: type in a latitude and longitude.</source>
        <translation>Пропущено: введите широту и долготу.</translation>
    </message>
    <message>
        <location filename="../src/manager/ScheduleRunner.cpp" line="135"/>
        <source>Skipped today: the sun does not rise at this place.</source>
        <translation>Пропущено сегодня: солнце не восходит в этом месте.</translation>
    </message>
    <message>
        <location filename="../src/manager/ScheduleRunner.cpp" line="137"/>
        <source>Skipped today: the sun does not set at this place.</source>
        <translation>Пропущено сегодня: солнце не заходит в этом месте.</translation>
    </message>
    <message>
        <location filename="../src/manager/ScheduleRunner.cpp" line="139"/>
        <source>Skipped today: the sun does not pass %1° at this place.</source>
        <translation>Пропущено сегодня: солнце не проходит %1° в этом месте.</translation>
    </message>
    <message>
        <location filename="../src/manager/SunReport.cpp" line="46"/>
        <source>The sun does not rise at this place that day.</source>
        <translation>В этот день солнце не восходит в этом месте.</translation>
    </message>
    <message>
        <location filename="../src/manager/SunReport.cpp" line="49"/>
        <source>The sun does not set at this place that day.</source>
        <translation>В этот день солнце не заходит в этом месте.</translation>
    </message>
    <message>
        <location filename="../src/model/ControlMode.cpp" line="33"/>
        <location filename="../src/model/ControlMode.cpp" line="39"/>
        <location filename="../src/ui/logic/tray/TrayIconStyle.cpp" line="56"/>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <location filename="../src/model/ControlMode.cpp" line="37"/>
        <source>Software</source>
        <translation>Программно</translation>
    </message>
    <message>
        <location filename="../src/model/ControlMode.cpp" line="45"/>
        <source>DDC/CI when the monitor answers, software when it doesn&apos;t</source>
        <translation>DDC/CI, если монитор отвечает, иначе программно</translation>
    </message>
    <message>
        <location filename="../src/model/ControlMode.cpp" line="47"/>
        <source>Changes the monitor&apos;s backlight</source>
        <translation>Изменяет подсветку монитора</translation>
    </message>
    <message>
        <location filename="../src/model/ControlMode.cpp" line="49"/>
        <source>Dims the picture on this computer, works over any connection</source>
        <translation>Затемняет изображение на этом компьютере, работает при любом подключении</translation>
    </message>
    <message>
        <location filename="../src/model/ExternalDisplay.cpp" line="27"/>
        <source>External Monitor</source>
        <translation>Внешний монитор</translation>
    </message>
    <message>
        <location filename="../src/model/ExternalDisplay.cpp" line="139"/>
        <source>No DDC/CI and the compositor offers no gamma control</source>
        <translation>Нет DDC/CI, а композитор не предоставляет управление гаммой</translation>
    </message>
    <message>
        <location filename="../src/model/ExternalDisplay.cpp" line="142"/>
        <source>The compositor offers no gamma control; choose DDC/CI as the control mode</source>
        <translation>Композитор не предоставляет управление гаммой; выберите DDC/CI в качестве режима управления</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/BuiltInCard.cpp" line="25"/>
        <location filename="../src/ui/cards/CardControls.cpp" line="154"/>
        <location filename="../src/ui/cards/SoftwareControls.cpp" line="38"/>
        <location filename="../src/ui/popover/AllDisplaysSlider.cpp" line="21"/>
        <source>%1 brightness</source>
        <translation>%1: яркость</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/CardControls.cpp" line="51"/>
        <source>Mute %1</source>
        <translation>Выключить звук: %1</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/CardControls.cpp" line="51"/>
        <source>Unmute %1</source>
        <translation>Включить звук: %1</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/CardControls.cpp" line="53"/>
        <source>%1 volume, muted</source>
        <translation>%1: громкость, без звука</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/CardControls.cpp" line="54"/>
        <location filename="../src/ui/cards/CardControls.cpp" line="189"/>
        <source>%1 volume</source>
        <translation>%1: громкость</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/CardControls.cpp" line="138"/>
        <location filename="../src/ui/cards/MoreSettings.cpp" line="35"/>
        <source>More Monitor Settings</source>
        <translation>Другие настройки монитора</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/CardControls.cpp" line="161"/>
        <location filename="../src/ui/cards/SoftwareControls.cpp" line="39"/>
        <source>%1 contrast</source>
        <translation>%1: контрастность</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/ControlModeMenu.cpp" line="80"/>
        <source>Control mode of %1: %2</source>
        <translation>Режим управления %1: %2</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/DisabledCard.cpp" line="16"/>
        <location filename="../src/ui/cards/ExternalCard.cpp" line="157"/>
        <source>Turn On</source>
        <translation>Включить</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/DisabledCard.cpp" line="17"/>
        <location filename="../src/ui/logic/cards/CardState.cpp" line="94"/>
        <source>Computer output off</source>
        <translation>Выход компьютера выключен</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/DisabledCard.cpp" line="28"/>
        <source>Forget This Monitor</source>
        <translation>Забыть этот монитор</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/ExternalCard.cpp" line="172"/>
        <source>Computer output of %1</source>
        <translation>Выход компьютера на %1</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/ExternalCard.cpp" line="173"/>
        <source>This computer&apos;s video output to this monitor</source>
        <translation>Видеовыход этого компьютера на этот монитор</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/ExternalCard.cpp" line="202"/>
        <location filename="../src/ui/logic/cards/ActionConfirmation.cpp" line="13"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/ExternalCard.cpp" line="203"/>
        <source>Turn Output Off</source>
        <translation>Выключить выход</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/ExternalCard.cpp" line="225"/>
        <source>Reading the monitor over DDC…</source>
        <translation>Чтение монитора по DDC…</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/ExternalCard.cpp" line="239"/>
        <source>Try Again</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/SoftwareControls.cpp" line="23"/>
        <source>Brightness (software)</source>
        <translation>Яркость (программно)</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/SoftwareControls.cpp" line="25"/>
        <source>Contrast (software)</source>
        <translation>Контрастность (программно)</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/ui/controls/ValueSlider.cpp" line="116"/>
        <source>%n percent</source>
        <translation>
            <numerusform>%n процент</numerusform>
            <numerusform>%n процента</numerusform>
            <numerusform>%n процентов</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/ActionConfirmation.cpp" line="11"/>
        <source>Run</source>
        <translation>Выполнить</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/ActionConfirmation.cpp" line="14"/>
        <source>Confirm</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/CardState.cpp" line="91"/>
        <source>Returning to this computer…</source>
        <translation>Возврат на этот компьютер…</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/CardState.cpp" line="98"/>
        <source>Current input: %1</source>
        <translation>Текущий вход: %1</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/CardState.cpp" line="102"/>
        <source>Software control</source>
        <translation>Программное управление</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/CardState.cpp" line="103"/>
        <source>No DDC response</source>
        <translation>Нет ответа DDC</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/CardText.cpp" line="15"/>
        <source>This computer stops sending a picture to %1 and its windows move to the other displays.</source>
        <translation>Этот компьютер перестанет передавать изображение на %1, а его окна перейдут на другие экраны.</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/CardText.cpp" line="21"/>
        <source>First, the monitor switches to %1.</source>
        <translation>Сначала монитор переключится на %1.</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/CardText.cpp" line="24"/>
        <source>To bring it back, use Turn On here in the menu.</source>
        <translation>Чтобы вернуть его, используйте «Включить» здесь, в меню.</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/CardText.cpp" line="33"/>
        <source>The monitor did not answer DDC/CI on this connection. Use Software mode or a USB-C → DisplayPort cable.</source>
        <translation>Монитор не ответил по DDC/CI через это подключение. Используйте программный режим или кабель USB-C → DisplayPort.</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/CardText.cpp" line="38"/>
        <source>This connection does not pass DDC/CI through, so this computer applies brightness and contrast to the picture. Switching inputs needs DDC (for example, a direct USB-C → DisplayPort cable).</source>
        <translation>Это подключение не передаёт DDC/CI, поэтому этот компьютер применяет яркость и контрастность к изображению. Для переключения входов нужен DDC (например, прямой кабель USB-C → DisplayPort).</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/CardText.cpp" line="59"/>
        <source>Unmute</source>
        <translation>Включить звук</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/CardText.cpp" line="72"/>
        <source>Control mode: %1</source>
        <translation>Режим управления: %1</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/CardText.cpp" line="76"/>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="94"/>
        <source>Control mode</source>
        <translation>Режим управления</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/controls/FeatureControls.cpp" line="41"/>
        <location filename="../src/ui/logic/controls/FeatureControls.cpp" line="61"/>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/controls/InputGrid.cpp" line="23"/>
        <source>This computer is connected to this input</source>
        <translation>Этот компьютер подключён к этому входу</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/KeyTexts.cpp" line="40"/>
        <source>%1 tells which output has the focus, so a step changes the display on it.</source>
        <translation>%1 сообщает, у какого выхода фокус, поэтому шаг меняет экран с фокусом.</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/KeyTexts.cpp" line="43"/>
        <source>The session does not tell where the pointer is, so a step changes every display.</source>
        <translation>Сеанс не сообщает, где находится указатель, поэтому шаг меняет все экраны.</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/KeyTexts.cpp" line="54"/>
        <source>Display under the pointer</source>
        <translation>Экран под указателем</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/KeyTexts.cpp" line="56"/>
        <source>Every display</source>
        <translation>Все экраны</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/KeyTexts.cpp" line="76"/>
        <source>The brightness keys are left to the desktop.</source>
        <translation>Клавиши яркости оставлены рабочей среде.</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/KeyTexts.cpp" line="82"/>
        <source>Bind “Brighter”, “Dimmer”, “Brighter a little” and “Dimmer a little” to the brightness keys in the desktop&apos;s shortcut settings.</source>
        <translation>Назначьте «Brighter», «Dimmer», «Brighter a little» и «Dimmer a little» клавишам яркости в настройках комбинаций клавиш рабочей среды (она показывает их под этими именами).</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/KeyTexts.cpp" line="88"/>
        <source>The brightness keys change every display, the built-in one included: 5 % a press, 1 % with Shift.</source>
        <translation>Клавиши яркости меняют все экраны, включая встроенный: 5 % за нажатие, 1 % с Shift.</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/KeyTexts.cpp" line="90"/>
        <source>The brightness keys change the display under the pointer: 5 % a press, 1 % with Shift.</source>
        <translation>Клавиши яркости меняют экран под указателем: 5 % за нажатие, 1 % с Shift.</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/KeyTexts.cpp" line="94"/>
        <source>The desktop handles these keys; bind %1 instead.</source>
        <translation>Рабочая среда обрабатывает эти клавиши; назначьте вместо них %1.</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/KeyTexts.cpp" line="101"/>
        <source>This session lets no program take the keys; bind these in the desktop&apos;s keyboard shortcuts:</source>
        <translation>Этот сеанс не отдаёт клавиши ни одной программе; назначьте их в комбинациях клавиш рабочей среды:</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/KeyTexts.cpp" line="104"/>
        <source>This session lets no program take the keys; add these lines to its configuration:</source>
        <translation>Этот сеанс не отдаёт клавиши ни одной программе; добавьте эти строки в его конфигурацию:</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/SceneTexts.cpp" line="49"/>
        <source>Volume</source>
        <translation>Громкость</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/SceneTexts.cpp" line="53"/>
        <source>Software brightness</source>
        <translation>Программная яркость</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/SceneTexts.cpp" line="55"/>
        <source>Software contrast</source>
        <translation>Программная контрастность</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/SceneTexts.cpp" line="65"/>
        <source>At a time</source>
        <translation>В заданное время</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/SceneTexts.cpp" line="67"/>
        <source>At sunrise</source>
        <translation>На восходе</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/SceneTexts.cpp" line="69"/>
        <source>At sunset</source>
        <translation>На закате</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/SceneTexts.cpp" line="71"/>
        <source>When the sun rises to</source>
        <translation>Когда солнце поднимется до</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/SceneTexts.cpp" line="73"/>
        <source>When the sun sets to</source>
        <translation>Когда солнце опустится до</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/tray/TrayIconStyle.cpp" line="50"/>
        <source>Light</source>
        <translation>Светлый</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/tray/TrayIconStyle.cpp" line="52"/>
        <source>Dark</source>
        <translation>Тёмный</translation>
    </message>
    <message>
        <location filename="../src/ui/popover/AllDisplaysSlider.cpp" line="17"/>
        <location filename="../src/ui/popover/AllDisplaysSlider.cpp" line="21"/>
        <source>All Displays</source>
        <translation>Все экраны</translation>
    </message>
    <message>
        <location filename="../src/ui/popover/AllDisplaysSlider.cpp" line="17"/>
        <source>Linked brightness</source>
        <translation>Связанная яркость</translation>
    </message>
    <message>
        <location filename="../src/ui/popover/MenuContent.cpp" line="192"/>
        <location filename="../src/ui/tray/TrayMenu.cpp" line="149"/>
        <source>Settings…</source>
        <translation>Настройки…</translation>
    </message>
    <message>
        <location filename="../src/ui/popover/MenuContent.cpp" line="193"/>
        <location filename="../src/ui/tray/TrayMenu.cpp" line="155"/>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <location filename="../src/ui/popover/MenuContent.cpp" line="203"/>
        <location filename="../src/ui/popover/Popover.cpp" line="54"/>
        <location filename="../src/ui/tray/StatusItemController.cpp" line="333"/>
        <location filename="../src/ui/tray/StatusItemController.cpp" line="339"/>
        <source>Glowmere</source>
        <translation>Glowmere</translation>
    </message>
    <message>
        <location filename="../src/ui/popover/MenuContent.cpp" line="238"/>
        <source>Closing this window keeps Glowmere running for its keys, glowmere ctl and the session bus; Quit ends it.</source>
        <translation>После закрытия этого окна Glowmere продолжает работать для своих клавиш, glowmere ctl и сеансовой шины; «Выход» завершает его.</translation>
    </message>
    <message>
        <location filename="../src/ui/popover/MenuContent.cpp" line="331"/>
        <source>No external monitor connected.</source>
        <translation>Внешний монитор не подключён.</translation>
    </message>
    <message>
        <location filename="../src/ui/popover/Popover.cpp" line="56"/>
        <source>Glowmere — displays</source>
        <translation>Glowmere — экраны</translation>
    </message>
    <message>
        <location filename="../src/ui/popover/ScenesMenu.cpp" line="29"/>
        <location filename="../src/ui/settings/ScenesSection.cpp" line="17"/>
        <source>Scenes</source>
        <translation>Сцены</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/BrightnessOptions.cpp" line="42"/>
        <source>Instant</source>
        <translation>Мгновенно</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/BrightnessOptions.cpp" line="46"/>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/BrightnessOptions.cpp" line="81"/>
        <location filename="../src/ui/settings/BrightnessOptions.cpp" line="82"/>
        <source>Link brightness</source>
        <translation>Связать яркость</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/BrightnessOptions.cpp" line="85"/>
        <location filename="../src/ui/settings/BrightnessOptions.cpp" line="87"/>
        <source>Adjust brightness to ambient light</source>
        <translation>Подстраивать яркость под внешнее освещение</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/BrightnessOptions.cpp" line="106"/>
        <location filename="../src/ui/settings/BrightnessOptions.cpp" line="110"/>
        <source>Transition time</source>
        <translation>Время перехода</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/BrightnessOptions.cpp" line="107"/>
        <source>Scenes, the schedule and the ambient light move each display over this time; changing a display yourself ends its move.</source>
        <translation>Сцены, расписание и внешнее освещение меняют каждый экран за это время; если изменить экран вручную, его переход прекращается.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/CitySearch.cpp" line="24"/>
        <source>No city matches.</source>
        <translation>Подходящих городов нет.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/CitySearch.cpp" line="26"/>
        <source>e.g. Zürich</source>
        <translation>например, Zürich</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/CitySearch.cpp" line="28"/>
        <location filename="../src/ui/settings/CitySearch.cpp" line="31"/>
        <source>Find a city</source>
        <translation>Найти город</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/CitySearch.cpp" line="30"/>
        <source>Lists the matching cities below; Down moves to them, Return chooses one.</source>
        <translation>Показывает ниже подходящие города; стрелка вниз переходит к ним, Enter выбирает город.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/CitySearch.cpp" line="34"/>
        <source>Matching cities</source>
        <translation>Подходящие города</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplayBrightnessRows.cpp" line="41"/>
        <source>Brightness range of %1, from</source>
        <translation>Диапазон яркости %1, от</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplayBrightnessRows.cpp" line="42"/>
        <source>Brightness range of %1, to</source>
        <translation>Диапазон яркости %1, до</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplayBrightnessRows.cpp" line="43"/>
        <source>to</source>
        <translation>до</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplayBrightnessRows.cpp" line="45"/>
        <source>Brightness range</source>
        <translation>Диапазон яркости</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplayBrightnessRows.cpp" line="55"/>
        <source>lux:percent, such as 0:10, 200:45, 1000:100</source>
        <translation>люксы:проценты, например 0:10, 200:45, 1000:100</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplayBrightnessRows.cpp" line="57"/>
        <source>Ambient light to brightness</source>
        <translation>Освещённость и яркость</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplayBrightnessRows.cpp" line="59"/>
        <source>Type pairs of lux and percent in ascending lux, such as 0:10, 200:45.</source>
        <translation>Введите пары люксов и процентов по возрастанию люксов, например 0:10, 200:45.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplayBrightnessRows.cpp" line="72"/>
        <source>Use the Current Light for This Level</source>
        <translation>Использовать текущее освещение для этого уровня</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplayBrightnessRows.cpp" line="75"/>
        <source>Keeps this display&apos;s brightness now as its level at the room&apos;s light now</source>
        <translation>Сохраняет текущую яркость этого экрана как его уровень при текущем освещении комнаты</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="70"/>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="252"/>
        <source>The monitor has not reported its inputs yet.</source>
        <translation>Монитор ещё не сообщил свои входы.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="73"/>
        <source>Restore Detected Inputs</source>
        <translation>Восстановить обнаруженные входы</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="74"/>
        <source>Reread Monitor Capabilities</source>
        <translation>Перечитать возможности монитора</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="76"/>
        <source>Capabilities string (MCCS)</source>
        <translation>Строка возможностей (MCCS)</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="77"/>
        <source>The monitor did not send its capabilities string, so a default set of controls is used.</source>
        <translation>Монитор не прислал строку возможностей, поэтому используется стандартный набор элементов управления.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="83"/>
        <source>Control mode of %1</source>
        <translation>Режим управления %1</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="84"/>
        <source>Input of %1 this computer is connected to</source>
        <translation>Вход %1, к которому подключён этот компьютер</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="86"/>
        <source>When turning the computer output to %1 off, switch to</source>
        <translation>При выключении выхода компьютера на %1 переключать на</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="87"/>
        <source>Restore Detected Inputs of %1</source>
        <translation>Восстановить обнаруженные входы %1</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="88"/>
        <source>Reread Capabilities of %1</source>
        <translation>Перечитать возможности %1</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="89"/>
        <source>Capabilities string (MCCS) of %1</source>
        <translation>Строка возможностей (MCCS) %1</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="107"/>
        <source>Input this computer is connected to</source>
        <translation>Вход, к которому подключён этот компьютер</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="112"/>
        <source>When turning the computer output off, switch to</source>
        <translation>При выключении выхода компьютера переключать на</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="120"/>
        <source>Add Input</source>
        <translation>Добавить вход</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="121"/>
        <source>Add Input to %1</source>
        <translation>Добавить вход для %1</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="133"/>
        <source>Some monitors report the wrong inputs. Adjust the list to match your monitor&apos;s physical inputs.</source>
        <translation>Некоторые мониторы сообщают неверные входы. Приведите список в соответствие с физическими входами монитора.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="222"/>
        <source>Not sure</source>
        <translation>Не уверен</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="224"/>
        <source>Don&apos;t switch</source>
        <translation>Не переключать</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="250"/>
        <source>The monitor does not answer DDC/CI, so it cannot report its inputs. Add the ones it has with Add Input.</source>
        <translation>Монитор не отвечает по DDC/CI, поэтому не может сообщить свои входы. Добавьте имеющиеся с помощью «Добавить вход».</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/IdleOptions.cpp" line="22"/>
        <source>Never</source>
        <translation>Никогда</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/IdleOptions.cpp" line="25"/>
        <source>After %1 min</source>
        <translation>Через %1 мин</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/IdleOptions.cpp" line="38"/>
        <location filename="../src/ui/settings/IdleOptions.cpp" line="52"/>
        <source>Dim when idle</source>
        <translation>Затемнять при бездействии</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/IdleOptions.cpp" line="59"/>
        <location filename="../src/ui/settings/IdleOptions.cpp" line="61"/>
        <source>While idle</source>
        <translation>При бездействии</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/IdleOptions.cpp" line="78"/>
        <source>Dim to %1 % of the level</source>
        <translation>Затемнить до %1 % от уровня</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/IdleOptions.cpp" line="81"/>
        <source>Apply “%1”</source>
        <translation>Применить «%1»</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/InputSettingsRow.cpp" line="29"/>
        <source>Show in the menu</source>
        <translation>Показывать в меню</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/InputSettingsRow.cpp" line="32"/>
        <source>Show %1 in the menu</source>
        <translation>Показывать %1 в меню</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/InputSettingsRow.cpp" line="42"/>
        <source>Nickname (e.g. Windows PC)</source>
        <translation>Псевдоним (например, ПК с Windows)</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/InputSettingsRow.cpp" line="44"/>
        <source>Nickname of %1</source>
        <translation>Псевдоним для %1</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/InputSettingsRow.cpp" line="49"/>
        <source>Remove this input</source>
        <translation>Удалить этот вход</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/InputSettingsRow.cpp" line="50"/>
        <source>Remove %1</source>
        <translation>Удалить %1</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/KeyOptions.cpp" line="34"/>
        <location filename="../src/ui/settings/KeyOptions.cpp" line="41"/>
        <source>Brightness keys</source>
        <translation>Клавиши яркости</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/KeyOptions.cpp" line="55"/>
        <location filename="../src/ui/settings/KeyOptions.cpp" line="57"/>
        <source>Show the level on screen</source>
        <translation>Показывать уровень на экране</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/SaveSceneDialog.cpp" line="19"/>
        <source>Save Current as Scene</source>
        <translation>Сохранить текущее как сцену</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/SaveSceneDialog.cpp" line="22"/>
        <source>Scene name (e.g. Evening)</source>
        <translation>Название сцены (например, Вечер)</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/SaveSceneDialog.cpp" line="46"/>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/SaveSceneDialog.cpp" line="72"/>
        <location filename="../src/ui/settings/ScenesSection.cpp" line="98"/>
        <source>Type a name for the scene.</source>
        <translation>Введите название сцены.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/SaveSceneDialog.cpp" line="75"/>
        <source>Choose at least one value to keep.</source>
        <translation>Выберите хотя бы одно значение для сохранения.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScenesSection.cpp" line="18"/>
        <source>No scenes yet. A scene keeps the values of your displays to bring back with one click.</source>
        <translation>Сцен пока нет. Сцена хранит значения ваших экранов, чтобы вернуть их одним щелчком.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScenesSection.cpp" line="20"/>
        <source>Save Current as Scene…</source>
        <translation>Сохранить текущее как сцену…</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScenesSection.cpp" line="73"/>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScenesSection.cpp" line="95"/>
        <source>Another scene has that name.</source>
        <translation>Другая сцена уже носит это название.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="60"/>
        <source>Schedule</source>
        <translation>Расписание</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="63"/>
        <source>Type the latitude (-90 to 90) and longitude (-180 to 180) in degrees, north and east positive.</source>
        <translation>Введите широту (от -90 до 90) и долготу (от -180 до 180) в градусах; север и восток положительны.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="67"/>
        <source>Add Schedule Entry</source>
        <translation>Добавить запись расписания</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="68"/>
        <source>Save a scene first to put it on the schedule.</source>
        <translation>Сначала сохраните сцену, чтобы добавить её в расписание.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="74"/>
        <source>e.g. 52.52</source>
        <translation>например, 52.52</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="76"/>
        <source>e.g. 13.40</source>
        <translation>например, 13.40</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="77"/>
        <source>Latitude</source>
        <translation>Широта</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="78"/>
        <source>Longitude</source>
        <translation>Долгота</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="88"/>
        <source>Sunrise and sunset are worked out on this computer for the place; nothing is looked up online.</source>
        <translation>Восход и закат рассчитываются на этом компьютере для этого места; ничего не запрашивается в сети.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="166"/>
        <source>%1, chosen</source>
        <translation>%1, выбран</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="168"/>
        <source>%1, from this computer&apos;s time zone</source>
        <translation>%1, по часовому поясу этого компьютера</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="233"/>
        <source>The sun&apos;s height above the horizon; below it, negative</source>
        <translation>Высота солнца над горизонтом; ниже горизонта — отрицательная</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="242"/>
        <source> min</source>
        <translation> мин</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="244"/>
        <source>Minutes after (or, negative, before) the sun</source>
        <translation>Минуты после (или, если отрицательно, до) солнца</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="262"/>
        <source>Remove this entry</source>
        <translation>Удалить эту запись</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="291"/>
        <source>Skipped: the scene no longer exists.</source>
        <translation>Пропущено: сцена больше не существует.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/SettingsView.cpp" line="39"/>
        <source>Connect an external monitor to set it up.</source>
        <translation>Подключите внешний монитор, чтобы настроить его.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/SettingsView.cpp" line="55"/>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/SettingsView.cpp" line="58"/>
        <location filename="../src/ui/settings/SettingsView.cpp" line="59"/>
        <source>Open at Login</source>
        <translation>Открывать при входе в систему</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/SettingsView.cpp" line="76"/>
        <source>Tray icon</source>
        <translation>Значок в системном лотке</translation>
    </message>
    <message>
        <location filename="../src/ui/tray/PauseItems.cpp" line="18"/>
        <source>Resume Schedule and Ambient Light</source>
        <translation>Возобновить расписание и внешнее освещение</translation>
    </message>
    <message>
        <location filename="../src/ui/tray/PauseItems.cpp" line="29"/>
        <source>Pause for an Hour</source>
        <translation>Приостановить на час</translation>
    </message>
    <message>
        <location filename="../src/ui/tray/PauseItems.cpp" line="30"/>
        <source>Pause until Tomorrow</source>
        <translation>Приостановить до завтра</translation>
    </message>
    <message>
        <location filename="../src/ui/tray/PauseItems.cpp" line="31"/>
        <source>Pause until Resumed</source>
        <translation>Приостановить до возобновления</translation>
    </message>
    <message>
        <location filename="../src/ui/tray/StatusItemController.cpp" line="585"/>
        <source>Glowmere Settings</source>
        <translation>Настройки Glowmere</translation>
    </message>
    <message>
        <location filename="../src/ui/tray/TrayMenu.cpp" line="50"/>
        <source>Open Glowmere</source>
        <translation>Открыть Glowmere</translation>
    </message>
    <message>
        <location filename="../src/ui/tray/TrayMenu.cpp" line="141"/>
        <source>Brighter</source>
        <translation>Ярче</translation>
    </message>
    <message>
        <location filename="../src/ui/tray/TrayMenu.cpp" line="143"/>
        <source>Dimmer</source>
        <translation>Темнее</translation>
    </message>
</context>
</TS>
