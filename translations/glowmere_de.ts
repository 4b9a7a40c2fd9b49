<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Glowmere</name>
    <message>
        <location filename="../src/bus/BusAdaptor.cpp" line="39"/>
        <source>The property %1 can only be read.</source>
        <translation>Die Eigenschaft %1 kann nur gelesen werden.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayCommands.cpp" line="46"/>
        <source>%1 has no input source to switch.</source>
        <translation>%1 hat keinen Eingang zum Umschalten.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayCommands.cpp" line="52"/>
        <source>%1 has no input 0x%2.</source>
        <translation>%1 hat keinen Eingang 0x%2.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayCommands.cpp" line="132"/>
        <source>A change in percent is a finite number.</source>
        <translation>Eine Änderung in Prozent ist eine endliche Zahl.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayCommands.cpp" line="177"/>
        <source>No display has the feature 0x%1.</source>
        <translation>Kein Bildschirm hat die Funktion 0x%1.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayCommands.cpp" line="248"/>
        <source>%1 does not know its input for this computer yet.</source>
        <translation>%1 kennt seinen Eingang für diesen Computer noch nicht.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayCommands.cpp" line="252"/>
        <source>%1 is already returning to this computer.</source>
        <translation>%1 kehrt bereits zu diesem Computer zurück.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayCommands.cpp" line="262"/>
        <source>The return of %1 to this computer was replaced by another input choice.</source>
        <translation>Die Rückkehr von %1 zu diesem Computer wurde durch eine andere Eingangswahl ersetzt.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayCommands.cpp" line="270"/>
        <source>%1 did not return to this computer&apos;s input.</source>
        <translation>%1 ist nicht zum Eingang dieses Computers zurückgekehrt.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayCommands.cpp" line="279"/>
        <source>%1 has no DDC/CI connection to read.</source>
        <translation>%1 hat keine DDC/CI-Verbindung zum Lesen.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayFeatures.cpp" line="54"/>
        <source>%1 has no feature 0x%2.</source>
        <translation>%1 hat keine Funktion 0x%2.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayFeatures.cpp" line="89"/>
        <source>%1 of %2 can only be read.</source>
        <translation>%1 von %2 kann nur gelesen werden.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayFeatures.cpp" line="101"/>
        <source>%1 is not one of the values of %2 on %3.</source>
        <translation>%1 ist keiner der Werte von %2 an %3.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayFeatures.cpp" line="106"/>
        <source>%1 is over the maximum %2 of %3 on %4.</source>
        <translation>%1 liegt über dem Höchstwert %2 von %3 an %4.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayFeatures.cpp" line="128"/>
        <location filename="../src/bus/DisplayFeatures.cpp" line="155"/>
        <source>%1 of %2 is not a level; set one of its values instead.</source>
        <translation>%1 von %2 ist keine Stufe; stellen Sie stattdessen einen seiner Werte ein.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayFeatures.cpp" line="133"/>
        <source>The current %1 of %2 is not known yet.</source>
        <translation>Der aktuelle Wert von %1 an %2 ist noch nicht bekannt.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayFeatures.cpp" line="144"/>
        <source>%1 is not a percentage from 0 to 100.</source>
        <translation>%1 ist kein Prozentwert von 0 bis 100.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayObject.cpp" line="29"/>
        <location filename="../src/model/ExternalDisplayInputs.cpp" line="72"/>
        <source>Input 0x</source>
        <translation>Eingang 0x</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayObject.cpp" line="147"/>
        <source>The control mode is one of &quot;automatic&quot;, &quot;ddc&quot; and &quot;software&quot;.</source>
        <translation>Der Steuerungsmodus ist einer von &quot;automatic&quot;, &quot;ddc&quot; und &quot;software&quot;.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayObject.cpp" line="160"/>
        <source>%1 is no longer connected.</source>
        <translation>%1 ist nicht mehr angeschlossen.</translation>
    </message>
    <message>
        <location filename="../src/bus/LinkedMethods.cpp" line="23"/>
        <source>%1 is outside the linked brightness&apos;s range of 0 to 1.</source>
        <translation>%1 liegt außerhalb des Bereichs der verknüpften Helligkeit von 0 bis 1.</translation>
    </message>
    <message>
        <location filename="../src/bus/LinkedMethods.cpp" line="32"/>
        <source>%1 is still reading its settings; try again in a moment.</source>
        <translation>%1 liest noch seine Einstellungen; versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <location filename="../src/bus/LinkedMethods.cpp" line="60"/>
        <location filename="../src/bus/RootObject.cpp" line="244"/>
        <source>%1 is not a change from -100 to 100 percent.</source>
        <translation>%1 ist keine Änderung von -100 bis 100 Prozent.</translation>
    </message>
    <message>
        <location filename="../src/bus/PauseMethods.cpp" line="28"/>
        <source>A pause lasts an &quot;hour&quot;, until &quot;tomorrow&quot; or until &quot;resumed&quot;, not &quot;%1&quot;.</source>
        <translation>Eine Pause dauert &quot;hour&quot;, bis &quot;tomorrow&quot; oder bis &quot;resumed&quot;, nicht &quot;%1&quot;.</translation>
    </message>
    <message>
        <location filename="../src/bus/PropertiesAdaptor.cpp" line="32"/>
        <source>It is gone.</source>
        <translation>Es ist nicht mehr da.</translation>
    </message>
    <message>
        <location filename="../src/bus/PropertiesAdaptor.cpp" line="50"/>
        <source>%1 is of type %2, not %3.</source>
        <translation>%1 hat den Typ %2, nicht %3.</translation>
    </message>
    <message>
        <location filename="../src/bus/PropertiesAdaptor.cpp" line="68"/>
        <location filename="../src/bus/PropertiesAdaptor.cpp" line="99"/>
        <location filename="../src/bus/PropertiesAdaptor.cpp" line="125"/>
        <source>No interface %1 here.</source>
        <translation>Hier gibt es keine Schnittstelle %1.</translation>
    </message>
    <message>
        <location filename="../src/bus/PropertiesAdaptor.cpp" line="75"/>
        <location filename="../src/bus/PropertiesAdaptor.cpp" line="107"/>
        <source>No property %1 in %2.</source>
        <translation>Keine Eigenschaft %1 in %2.</translation>
    </message>
    <message>
        <location filename="../src/bus/RootObject.cpp" line="149"/>
        <source>No display shows a brightness to link.</source>
        <translation>Kein Bildschirm zeigt eine Helligkeit zum Verknüpfen.</translation>
    </message>
    <message>
        <location filename="../src/bus/RootObject.cpp" line="155"/>
        <source>This computer has no built-in display to control.</source>
        <translation>Dieser Computer hat keinen eingebauten Bildschirm zum Steuern.</translation>
    </message>
    <message>
        <location filename="../src/bus/RootObject.cpp" line="174"/>
        <source>The built-in brightness is a number from 0 to 1.</source>
        <translation>Die eingebaute Helligkeit ist eine Zahl von 0 bis 1.</translation>
    </message>
    <message>
        <location filename="../src/bus/RootObject.cpp" line="179"/>
        <source>%1 is outside the built-in brightness&apos;s range of 0 to 1.</source>
        <translation>%1 liegt außerhalb des Bereichs der eingebauten Helligkeit von 0 bis 1.</translation>
    </message>
    <message>
        <location filename="../src/bus/RootObject.cpp" line="184"/>
        <source>The built-in display&apos;s brightness can&apos;t be set.</source>
        <translation>Die Helligkeit des eingebauten Bildschirms kann nicht eingestellt werden.</translation>
    </message>
    <message>
        <location filename="../src/bus/RootObject.cpp" line="197"/>
        <source>The linked brightness is a number from 0 to 1.</source>
        <translation>Die verknüpfte Helligkeit ist eine Zahl von 0 bis 1.</translation>
    </message>
    <message>
        <location filename="../src/bus/RootObject.cpp" line="209"/>
        <source>Glowmere is still starting.</source>
        <translation>Glowmere startet noch.</translation>
    </message>
    <message>
        <location filename="../src/bus/RootObject.cpp" line="237"/>
        <source>&quot;%1&quot; is neither a feature&apos;s name nor a VCP code.</source>
        <translation>&quot;%1&quot; ist weder der Name einer Funktion noch ein VCP-Code.</translation>
    </message>
    <message>
        <location filename="../src/bus/SceneMethods.cpp" line="42"/>
        <source>There is no scene &quot;%1&quot;.</source>
        <translation>Es gibt keine Szene &quot;%1&quot;.</translation>
    </message>
    <message>
        <location filename="../src/bus/SceneMethods.cpp" line="64"/>
        <source>That name cannot be a scene&apos;s.</source>
        <translation>Dieser Name kann nicht der einer Szene sein.</translation>
    </message>
    <message>
        <location filename="../src/bus/SceneMethods.cpp" line="71"/>
        <source>No display is connected to save a scene of.</source>
        <translation>Es ist kein Bildschirm angeschlossen, dessen Szene gespeichert werden könnte.</translation>
    </message>
    <message>
        <location filename="../src/bus/SceneMethods.cpp" line="76"/>
        <location filename="../src/ui/settings/SaveSceneDialog.cpp" line="79"/>
        <source>There are as many scenes as can be kept; delete one to save another.</source>
        <translation>Es sind so viele Szenen gespeichert, wie behalten werden können; löschen Sie eine, um eine weitere zu speichern.</translation>
    </message>
    <message>
        <location filename="../src/bus/StepMethods.cpp" line="65"/>
        <source>&quot;%1&quot; is neither &quot;up&quot; nor &quot;down&quot;.</source>
        <translation>&quot;%1&quot; ist weder &quot;up&quot; noch &quot;down&quot;.</translation>
    </message>
    <message>
        <location filename="../src/bus/StepMethods.cpp" line="68"/>
        <source>&quot;%1&quot; is neither &quot;pointer&quot; nor &quot;all&quot;.</source>
        <translation>&quot;%1&quot; ist weder &quot;pointer&quot; noch &quot;all&quot;.</translation>
    </message>
    <message>
        <location filename="../src/ctl/Ctl.cpp" line="71"/>
        <source>unknown option &quot;%1&quot;</source>
        <translation>unbekannte Option &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../src/ctl/Ctl.cpp" line="95"/>
        <source>unknown command &quot;%1&quot;</source>
        <translation>unbekannter Befehl &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../src/ctl/Ctl.cpp" line="96"/>
        <source>wrong number of arguments for %1</source>
        <translation>falsche Anzahl von Argumenten für %1</translation>
    </message>
    <message>
        <location filename="../src/ctl/Ctl.cpp" line="106"/>
        <source>there is no session bus to reach Glowmere on</source>
        <translation>es gibt keinen Sitzungsbus, über den Glowmere erreichbar wäre</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlBus.cpp" line="21"/>
        <source>Glowmere is not running, and D-Bus could not start it.</source>
        <translation>Glowmere läuft nicht, und D-Bus konnte es nicht starten.</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlBus.cpp" line="25"/>
        <source>That display is no longer connected.</source>
        <translation>Dieser Bildschirm ist nicht mehr angeschlossen.</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlBus.cpp" line="30"/>
        <source>Glowmere did not answer in time.</source>
        <translation>Glowmere hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlBus.cpp" line="77"/>
        <source>Glowmere gave an empty answer.</source>
        <translation>Glowmere hat eine leere Antwort gegeben.</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="175"/>
        <source>skipped %1 %2: %3</source>
        <translation>übersprungen: %1 %2: %3</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="182"/>
        <source>no display took it</source>
        <translation>kein Bildschirm hat es übernommen</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="198"/>
        <source>%1 has no feature %2.</source>
        <translation>%1 hat keine Funktion %2.</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="231"/>
        <location filename="../src/ctl/CtlCommands.cpp" line="326"/>
        <source>unknown feature &quot;%1&quot;</source>
        <translation>unbekannte Funktion &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="277"/>
        <source>output off</source>
        <translation>Ausgang aus</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="300"/>
        <source>&quot;%1&quot; is not a linked brightness: use 40%, +10% or 0.4</source>
        <translation>&quot;%1&quot; ist keine verknüpfte Helligkeit: verwenden Sie 40%, +10% oder 0.4</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="319"/>
        <source>set takes DISPLAY FEATURE VALUE, or linked VALUE</source>
        <translation>set erwartet DISPLAY FEATURE VALUE oder linked VALUE</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="333"/>
        <source>&quot;%1&quot; is not a value: use 40, +10, -10, 40% or 0x11</source>
        <translation>&quot;%1&quot; ist kein Wert: verwenden Sie 40, +10, -10, 40% oder 0x11</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="380"/>
        <source>%1 has no input &quot;%2&quot;.</source>
        <translation>%1 hat keinen Eingang &quot;%2&quot;.</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="406"/>
        <source>output is &quot;on&quot; or &quot;off&quot;, not &quot;%1&quot;</source>
        <translation>output ist &quot;on&quot; oder &quot;off&quot;, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="432"/>
        <source>%1 is back on this computer&apos;s input</source>
        <translation>%1 ist wieder am Eingang dieses Computers</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="460"/>
        <source>&quot;%1&quot; is not a brightness: use 70%, +10% or 0.7</source>
        <translation>&quot;%1&quot; ist keine Helligkeit: verwenden Sie 70%, +10% oder 0.7</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="483"/>
        <source>scene takes list, apply NAME or save NAME</source>
        <translation>scene erwartet list, apply NAME oder save NAME</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="522"/>
        <source>not connected, skipped: %1</source>
        <translation>nicht angeschlossen, übersprungen: %1</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="549"/>
        <source>pause takes 1h, tomorrow, on or off, not &quot;%1&quot;</source>
        <translation>pause erwartet 1h, tomorrow, on oder off, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="581"/>
        <source>sun takes --date YYYY-MM-DD and --at LAT,LON</source>
        <translation>sun erwartet --date YYYY-MM-DD und --at LAT,LON</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="605"/>
        <source>step takes up or down</source>
        <translation>step erwartet up oder down</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="617"/>
        <source>step does not take &quot;%1&quot;</source>
        <translation>step akzeptiert &quot;%1&quot; nicht</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlSelection.cpp" line="29"/>
        <source>No display matches &quot;%1&quot;.</source>
        <translation>Kein Bildschirm passt zu &quot;%1&quot;.</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlSelection.cpp" line="40"/>
        <source>&quot;%1&quot; could mean more than one display: %2. Name one by its index or key, or use &quot;all&quot;.</source>
        <translation>&quot;%1&quot; könnte mehr als einen Bildschirm bedeuten: %2. Nennen Sie einen über seinen Index oder Schlüssel, oder verwenden Sie &quot;all&quot;.</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlSelection.cpp" line="64"/>
        <source>DISPLAY is empty: give an index from &quot;list&quot;, a key, a name or &quot;all&quot;</source>
        <translation>DISPLAY ist leer: geben Sie einen Index aus &quot;list&quot;, einen Schlüssel, einen Namen oder &quot;all&quot; an</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlSelection.cpp" line="72"/>
        <source>There is no display to act on.</source>
        <translation>Es gibt keinen Bildschirm, auf den sich das auswirken könnte.</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="23"/>
        <source>Native</source>
        <translation>Nativ</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="32"/>
        <source>User 1</source>
        <translation>Benutzer 1</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="33"/>
        <source>User 2</source>
        <translation>Benutzer 2</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="34"/>
        <source>User 3</source>
        <translation>Benutzer 3</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="44"/>
        <source>No scaling</source>
        <translation>Keine Skalierung</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="45"/>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="46"/>
        <source>Max vertical</source>
        <translation>Maximal vertikal</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="47"/>
        <source>Max horizontal</source>
        <translation>Maximal horizontal</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="48"/>
        <source>Max vertical, no distortion</source>
        <translation>Maximal vertikal, ohne Verzerrung</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="49"/>
        <source>Max horizontal, no distortion</source>
        <translation>Maximal horizontal, ohne Verzerrung</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="51"/>
        <source>Non-linear</source>
        <translation>Nichtlinear</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="57"/>
        <source>Muted</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="57"/>
        <source>Sound on</source>
        <translation>Ton an</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="61"/>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="65"/>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="65"/>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="70"/>
        <source>Chinese (Trad.)</source>
        <translation>Chinesisch (trad.)</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="71"/>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="72"/>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="73"/>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="74"/>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="75"/>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="76"/>
        <source>Korean</source>
        <translation>Koreanisch</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="77"/>
        <source>Portuguese (PT)</source>
        <translation>Portugiesisch (PT)</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="78"/>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="79"/>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="80"/>
        <source>Swedish</source>
        <translation>Schwedisch</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="81"/>
        <source>Turkish</source>
        <translation>Türkisch</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="82"/>
        <source>Chinese (Simpl.)</source>
        <translation>Chinesisch (vereinf.)</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="83"/>
        <source>Portuguese (BR)</source>
        <translation>Portugiesisch (BR)</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="84"/>
        <source>Arabic</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="85"/>
        <source>Bulgarian</source>
        <translation>Bulgarisch</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="86"/>
        <source>Croatian</source>
        <translation>Kroatisch</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="87"/>
        <source>Czech</source>
        <translation>Tschechisch</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="88"/>
        <source>Danish</source>
        <translation>Dänisch</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="89"/>
        <source>Dutch</source>
        <translation>Niederländisch</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="90"/>
        <source>Estonian</source>
        <translation>Estnisch</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="91"/>
        <source>Finnish</source>
        <translation>Finnisch</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="92"/>
        <source>Greek</source>
        <translation>Griechisch</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="93"/>
        <source>Hebrew</source>
        <translation>Hebräisch</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="95"/>
        <source>Hungarian</source>
        <translation>Ungarisch</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="96"/>
        <source>Latvian</source>
        <translation>Lettisch</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="97"/>
        <source>Lithuanian</source>
        <translation>Litauisch</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="98"/>
        <source>Norwegian</source>
        <translation>Norwegisch</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="99"/>
        <source>Polish</source>
        <translation>Polnisch</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="100"/>
        <source>Romanian</source>
        <translation>Rumänisch</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="101"/>
        <source>Serbian</source>
        <translation>Serbisch</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="102"/>
        <source>Slovak</source>
        <translation>Slowakisch</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="103"/>
        <source>Slovenian</source>
        <translation>Slowenisch</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="104"/>
        <source>Thai</source>
        <translation>Thailändisch</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="105"/>
        <source>Ukrainian</source>
        <translation>Ukrainisch</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="106"/>
        <source>Vietnamese</source>
        <translation>Vietnamesisch</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="112"/>
        <source>On</source>
        <translation>An</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="113"/>
        <location filename="../src/ui/logic/settings/KeyTexts.cpp" line="52"/>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="113"/>
        <source>Suspended</source>
        <translation>Ruhezustand</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="114"/>
        <source>Off (button)</source>
        <translation>Aus (Taste)</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="120"/>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="121"/>
        <source>Productivity</source>
        <translation>Produktivität</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="122"/>
        <source>Mixed</source>
        <translation>Gemischt</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="123"/>
        <source>Movie</source>
        <translation>Film</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="124"/>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="125"/>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="126"/>
        <source>Sports</source>
        <translation>Sport</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="127"/>
        <source>Professional</source>
        <translation>Professionell</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="128"/>
        <source>Standard (intermediate)</source>
        <translation>Standard (mittel)</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="129"/>
        <source>Standard (long)</source>
        <translation>Standard (lang)</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="131"/>
        <source>Dynamic contrast</source>
        <translation>Dynamischer Kontrast</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="143"/>
        <source>Restore factory defaults</source>
        <translation>Werkseinstellungen wiederherstellen</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="145"/>
        <source>Restore brightness and contrast</source>
        <translation>Helligkeit und Kontrast wiederherstellen</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="147"/>
        <source>Restore geometry</source>
        <translation>Geometrie wiederherstellen</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="148"/>
        <source>Restore factory colors</source>
        <translation>Werksfarben wiederherstellen</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="150"/>
        <source>Color temperature</source>
        <translation>Farbtemperatur</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="152"/>
        <location filename="../src/ui/logic/settings/SceneTexts.cpp" line="45"/>
        <location filename="../src/ui/logic/settings/SceneTexts.cpp" line="57"/>
        <location filename="../src/ui/osd/LevelPanel.cpp" line="34"/>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="153"/>
        <location filename="../src/ui/logic/settings/SceneTexts.cpp" line="47"/>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="154"/>
        <source>Color preset</source>
        <translation>Farbvoreinstellung</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="156"/>
        <source>Red gain</source>
        <translation>Rotverstärkung</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="157"/>
        <source>Green gain</source>
        <translation>Grünverstärkung</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="158"/>
        <source>Blue gain</source>
        <translation>Blauverstärkung</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="160"/>
        <source>Auto color</source>
        <translation>Automatische Farbe</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="161"/>
        <source>Horizontal position</source>
        <translation>Horizontale Position</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="163"/>
        <source>Vertical position</source>
        <translation>Vertikale Position</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="165"/>
        <source>Clock phase</source>
        <translation>Taktphase</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="166"/>
        <source>Red saturation</source>
        <translation>Rotsättigung</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="167"/>
        <source>Yellow saturation</source>
        <translation>Gelbsättigung</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="169"/>
        <source>Green saturation</source>
        <translation>Grünsättigung</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="171"/>
        <source>Cyan saturation</source>
        <translation>Cyansättigung</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="173"/>
        <source>Blue saturation</source>
        <translation>Blausättigung</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="175"/>
        <source>Magenta saturation</source>
        <translation>Magentasättigung</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="177"/>
        <location filename="../src/ui/logic/settings/SceneTexts.cpp" line="51"/>
        <source>Input</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="179"/>
        <source>Red black level</source>
        <translation>Schwarzwert Rot</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="181"/>
        <source>Green black level</source>
        <translation>Schwarzwert Grün</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="183"/>
        <source>Blue black level</source>
        <translation>Schwarzwert Blau</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="185"/>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="186"/>
        <source>Scaling</source>
        <translation>Skalierung</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="187"/>
        <source>Sharpness</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="188"/>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="189"/>
        <location filename="../src/ui/logic/cards/CardText.cpp" line="59"/>
        <source>Mute</source>
        <translation>Stummschalten</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="190"/>
        <source>Treble</source>
        <translation>Höhen</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="191"/>
        <source>Hue</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="192"/>
        <source>Bass</source>
        <translation>Bässe</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="193"/>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="194"/>
        <source>Red hue</source>
        <translation>Farbton Rot</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="195"/>
        <source>Yellow hue</source>
        <translation>Farbton Gelb</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="196"/>
        <source>Green hue</source>
        <translation>Farbton Grün</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="197"/>
        <source>Cyan hue</source>
        <translation>Farbton Cyan</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="198"/>
        <source>Blue hue</source>
        <translation>Farbton Blau</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="199"/>
        <source>Magenta hue</source>
        <translation>Farbton Magenta</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="200"/>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="202"/>
        <source>Vertical frequency</source>
        <translation>Bildwiederholfrequenz</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="204"/>
        <source>Usage hours</source>
        <translation>Betriebsstunden</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="206"/>
        <source>On-screen menu (OSD)</source>
        <translation>Bildschirmmenü (OSD)</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="208"/>
        <source>OSD language</source>
        <translation>OSD-Sprache</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="210"/>
        <source>Power</source>
        <translation>Betriebszustand</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="211"/>
        <source>Picture mode</source>
        <translation>Bildmodus</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="222"/>
        <source>Composite 1</source>
        <translation>Composite 1</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="223"/>
        <source>Composite 2</source>
        <translation>Composite 2</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="229"/>
        <source>Component 1</source>
        <translation>Komponente 1</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="230"/>
        <source>Component 2</source>
        <translation>Komponente 2</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="231"/>
        <source>Component 3</source>
        <translation>Komponente 3</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="270"/>
        <source>Vendor 0x</source>
        <translation>Hersteller 0x</translation>
    </message>
    <message>
        <location filename="../src/ddc/VCPInfo.cpp" line="10"/>
        <source>Main</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <location filename="../src/ddc/VCPInfo.cpp" line="12"/>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <location filename="../src/ddc/VCPInfo.cpp" line="14"/>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <location filename="../src/ddc/VCPInfo.cpp" line="16"/>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <location filename="../src/ddc/VCPInfo.cpp" line="18"/>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <location filename="../src/ddc/VCPInfo.cpp" line="20"/>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <location filename="../src/ddc/VCPInfo.cpp" line="22"/>
        <source>Vendor specific</source>
        <translation>Herstellerspezifisch</translation>
    </message>
    <message>
        <location filename="../src/manager/AmbientLight.cpp" line="88"/>
        <source>Not followed: the light sensor reports in %1, not in lux.</source>
        <translation>Nicht verwendet: Der Lichtsensor misst in %1, nicht in Lux.</translation>
    </message>
    <message>
        <location filename="../src/manager/DisplayManagerOutputs.cpp" line="22"/>
        <source>This computer&apos;s only active display can&apos;t be turned off.</source>
        <translation>Der einzige aktive Bildschirm dieses Computers kann nicht ausgeschaltet werden.</translation>
    </message>
    <message>
        <location filename="../src/manager/DisplayManagerOutputs.cpp" line="43"/>
        <source>The window server refused to turn the output off for %1.</source>
        <translation>Der Fensterserver hat das Ausschalten des Ausgangs für %1 abgelehnt.</translation>
    </message>
    <message>
        <location filename="../src/manager/DisplayManagerOutputs.cpp" line="77"/>
        <source>Couldn&apos;t turn %1 back on. If it was disconnected, plug the cable back in.</source>
        <translation>%1 konnte nicht wieder eingeschaltet werden. Wurde das Kabel getrennt, stecken Sie es wieder ein.</translation>
    </message>
    <message>
        <location filename="../src/manager/DisplayManagerReturn.cpp" line="87"/>
        <source>%1 did not return to this computer&apos;s input. Try again or use the monitor&apos;s buttons.</source>
        <translation>%1 ist nicht zum Eingang dieses Computers zurückgekehrt. Versuchen Sie es erneut oder verwenden Sie die Tasten des Monitors.</translation>
    </message>
    <message>
        <location filename="../src/manager/Pause.cpp" line="61"/>
        <source>Paused until resumed</source>
        <translation>Angehalten bis zur Fortsetzung</translation>
    </message>
    <message>
        <location filename="../src/manager/Pause.cpp" line="64"/>
        <source>Paused until tomorrow</source>
        <translation>Angehalten bis morgen</translation>
    </message>
    <message>
        <location filename="../src/manager/Pause.cpp" line="66"/>
        <source>Paused until %1</source>
        <translation>Angehalten bis %1</translation>
    </message>
    <message>
        <location filename="../src/manager/SceneBook.cpp" line="131"/>
        <location filename="../src/ui/cards/BuiltInCard.cpp" line="16"/>
        <location filename="../src/ui/cards/BuiltInCard.cpp" line="25"/>
        <location filename="../src/ui/logic/cards/CardText.cpp" line="88"/>
        <location filename="../src/ui/logic/tray/TrayBrightness.cpp" line="37"/>
        <source>Built-in Display</source>
        <translation>Eingebauter Bildschirm</translation>
    </message>
    <message>
        <location filename="../src/manager/SceneBook.cpp" line="240"/>
        <source>Some displays of the scene are not connected: %1.</source>
        <translation>Einige Bildschirme der Szene sind nicht angeschlossen: %1.</translation>
    </message>
    <message>
        <location filename="../src/manager/ScheduleRunner.cpp" line="131"/>
        <source>Skipped: type in a latitude and longitude.</source>
        <translation>Übersprungen: Geben Sie einen Breiten- und Längengrad ein.</translation>
    </message>
    <message>
        <location filename="../src/manager/ScheduleRunner.cpp" line="135"/>
        <source>Skipped today: the sun does not rise at this place.</source>
        <translation>Heute übersprungen: Die Sonne geht an diesem Ort nicht auf.</translation>
    </message>
    <message>
        <location filename="../src/manager/ScheduleRunner.cpp" line="137"/>
        <source>Skipped today: the sun does not set at this place.</source>
        <translation>Heute übersprungen: Die Sonne geht an diesem Ort nicht unter.</translation>
    </message>
    <message>
        <location filename="../src/manager/ScheduleRunner.cpp" line="139"/>
        <source>Skipped today: the sun does not pass %1° at this place.</source>
        <translation>Heute übersprungen: Die Sonne erreicht an diesem Ort nicht %1°.</translation>
    </message>
    <message>
        <location filename="../src/manager/SunReport.cpp" line="46"/>
        <source>The sun does not rise at this place that day.</source>
        <translation>Die Sonne geht an diesem Tag an diesem Ort nicht auf.</translation>
    </message>
    <message>
        <location filename="../src/manager/SunReport.cpp" line="49"/>
        <source>The sun does not set at this place that day.</source>
        <translation>Die Sonne geht an diesem Tag an diesem Ort nicht unter.</translation>
    </message>
    <message>
        <location filename="../src/model/ControlMode.cpp" line="33"/>
        <location filename="../src/model/ControlMode.cpp" line="39"/>
        <location filename="../src/ui/logic/tray/TrayIconStyle.cpp" line="56"/>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <location filename="../src/model/ControlMode.cpp" line="37"/>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <location filename="../src/model/ControlMode.cpp" line="45"/>
        <source>DDC/CI when the monitor answers, software when it doesn&apos;t</source>
        <translation>DDC/CI, wenn der Monitor antwortet, sonst Software</translation>
    </message>
    <message>
        <location filename="../src/model/ControlMode.cpp" line="47"/>
        <source>Changes the monitor&apos;s backlight</source>
        <translation>Ändert die Hintergrundbeleuchtung des Monitors</translation>
    </message>
    <message>
        <location filename="../src/model/ControlMode.cpp" line="49"/>
        <source>Dims the picture on this computer, works over any connection</source>
        <translation>Dunkelt das Bild auf diesem Computer ab, funktioniert über jede Verbindung</translation>
    </message>
    <message>
        <location filename="../src/model/ExternalDisplay.cpp" line="27"/>
        <source>External Monitor</source>
        <translation>Externer Monitor</translation>
    </message>
    <message>
        <location filename="../src/model/ExternalDisplay.cpp" line="139"/>
        <source>No DDC/CI and the compositor offers no gamma control</source>
        <translation>Kein DDC/CI und der Compositor bietet keine Gammasteuerung</translation>
    </message>
    <message>
        <location filename="../src/model/ExternalDisplay.cpp" line="142"/>
        <source>The compositor offers no gamma control; choose DDC/CI as the control mode</source>
        <translation>Der Compositor bietet keine Gammasteuerung; wählen Sie DDC/CI als Steuerungsmodus</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/BuiltInCard.cpp" line="25"/>
        <location filename="../src/ui/cards/CardControls.cpp" line="154"/>
        <location filename="../src/ui/cards/SoftwareControls.cpp" line="38"/>
        <location filename="../src/ui/popover/AllDisplaysSlider.cpp" line="21"/>
        <source>%1 brightness</source>
        <translation>Helligkeit von %1</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/CardControls.cpp" line="51"/>
        <source>Mute %1</source>
        <translation>%1 stummschalten</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/CardControls.cpp" line="51"/>
        <source>Unmute %1</source>
        <translation>Stummschaltung von %1 aufheben</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/CardControls.cpp" line="53"/>
        <source>%1 volume, muted</source>
        <translation>Lautstärke von %1, stumm</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/CardControls.cpp" line="54"/>
        <location filename="../src/ui/cards/CardControls.cpp" line="189"/>
        <source>%1 volume</source>
        <translation>Lautstärke von %1</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/CardControls.cpp" line="138"/>
        <location filename="../src/ui/cards/MoreSettings.cpp" line="35"/>
        <source>More Monitor Settings</source>
        <translation>Weitere Monitoreinstellungen</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/CardControls.cpp" line="161"/>
        <location filename="../src/ui/cards/SoftwareControls.cpp" line="39"/>
        <source>%1 contrast</source>
        <translation>Kontrast von %1</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/ControlModeMenu.cpp" line="80"/>
        <source>Control mode of %1: %2</source>
        <translation>Steuerungsmodus von %1: %2</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/DisabledCard.cpp" line="16"/>
        <location filename="../src/ui/cards/ExternalCard.cpp" line="157"/>
        <source>Turn On</source>
        <translation>Einschalten</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/DisabledCard.cpp" line="17"/>
        <location filename="../src/ui/logic/cards/CardState.cpp" line="94"/>
        <source>Computer output off</source>
        <translation>Computerausgang aus</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/DisabledCard.cpp" line="28"/>
        <source>Forget This Monitor</source>
        <translation>Diesen Monitor vergessen</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/ExternalCard.cpp" line="172"/>
        <source>Computer output of %1</source>
        <translation>Computerausgang für %1</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/ExternalCard.cpp" line="173"/>
        <source>This computer&apos;s video output to this monitor</source>
        <translation>Der Videoausgang dieses Computers zu diesem Monitor</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/ExternalCard.cpp" line="202"/>
        <location filename="../src/ui/logic/cards/ActionConfirmation.cpp" line="13"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/ExternalCard.cpp" line="203"/>
        <source>Turn Output Off</source>
        <translation>Ausgang ausschalten</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/ExternalCard.cpp" line="225"/>
        <source>Reading the monitor over DDC…</source>
        <translation>Monitor wird über DDC gelesen …</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/ExternalCard.cpp" line="239"/>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/SoftwareControls.cpp" line="23"/>
        <source>Brightness (software)</source>
        <translation>Helligkeit (Software)</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/SoftwareControls.cpp" line="25"/>
        <source>Contrast (software)</source>
        <translation>Kontrast (Software)</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/ui/controls/ValueSlider.cpp" line="116"/>
        <source>%n percent</source>
        <translation>
            <numerusform>%n Prozent</numerusform>
            <numerusform>%n Prozent</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/ActionConfirmation.cpp" line="11"/>
        <source>Run</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/ActionConfirmation.cpp" line="14"/>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/CardState.cpp" line="91"/>
        <source>Returning to this computer…</source>
        <translation>Rückkehr zu diesem Computer …</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/CardState.cpp" line="98"/>
        <source>Current input: %1</source>
        <translation>Aktueller Eingang: %1</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/CardState.cpp" line="102"/>
        <source>Software control</source>
        <translation>Softwaresteuerung</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/CardState.cpp" line="103"/>
        <source>No DDC response</source>
        <translation>Keine DDC-Antwort</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/CardText.cpp" line="15"/>
        <source>This computer stops sending a picture to %1 and its windows move to the other displays.</source>
        <translation>Dieser Computer sendet kein Bild mehr an %1, und seine Fenster werden auf die anderen Bildschirme verschoben.</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/CardText.cpp" line="21"/>
        <source>First, the monitor switches to %1.</source>
        <translation>Zuerst schaltet der Monitor auf %1 um.</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/CardText.cpp" line="24"/>
        <source>To bring it back, use Turn On here in the menu.</source>
        <translation>Um ihn zurückzuholen, verwenden Sie hier im Menü „Einschalten“.</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/CardText.cpp" line="33"/>
        <source>The monitor did not answer DDC/CI on this connection. Use Software mode or a USB-C → DisplayPort cable.</source>
        <translation>Der Monitor hat über diese Verbindung nicht auf DDC/CI geantwortet. Verwenden Sie den Softwaremodus oder ein USB-C-→-DisplayPort-Kabel.</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/CardText.cpp" line="38"/>
        <source>This connection does not pass DDC/CI through, so this computer applies brightness and contrast to the picture. Switching inputs needs DDC (for example, a direct USB-C → DisplayPort cable).</source>
        <translation>Diese Verbindung leitet DDC/CI nicht weiter, daher wendet dieser Computer Helligkeit und Kontrast auf das Bild an. Zum Umschalten der Eingänge ist DDC nötig (zum Beispiel ein direktes USB-C-→-DisplayPort-Kabel).</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/CardText.cpp" line="59"/>
        <source>Unmute</source>
        <translation>Ton an</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/CardText.cpp" line="72"/>
        <source>Control mode: %1</source>
        <translation>Steuerungsmodus: %1</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/CardText.cpp" line="76"/>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="94"/>
        <source>Control mode</source>
        <translation>Steuerungsmodus</translation>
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
        <translation>Dieser Computer ist an diesen Eingang angeschlossen</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/KeyTexts.cpp" line="40"/>
        <source>%1 tells which output has the focus, so a step changes the display on it.</source>
        <translation>%1 teilt mit, welcher Ausgang den Fokus hat, daher ändert ein Schritt den Bildschirm dort.</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/KeyTexts.cpp" line="43"/>
        <source>The session does not tell where the pointer is, so a step changes every display.</source>
        <translation>Die Sitzung teilt nicht mit, wo sich der Mauszeiger befindet, daher ändert ein Schritt jeden Bildschirm.</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/KeyTexts.cpp" line="54"/>
        <source>Display under the pointer</source>
        <translation>Bildschirm unter dem Mauszeiger</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/KeyTexts.cpp" line="56"/>
        <source>Every display</source>
        <translation>Jeder Bildschirm</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/KeyTexts.cpp" line="76"/>
        <source>The brightness keys are left to the desktop.</source>
        <translation>Die Helligkeitstasten bleiben der Arbeitsumgebung überlassen.</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/KeyTexts.cpp" line="82"/>
        <source>Bind “Brighter”, “Dimmer”, “Brighter a little” and “Dimmer a little” to the brightness keys in the desktop&apos;s shortcut settings.</source>
        <translation>Weisen Sie „Brighter“, „Dimmer“, „Brighter a little“ und „Dimmer a little“ in den Tastenkürzel-Einstellungen der Arbeitsumgebung den Helligkeitstasten zu (die Arbeitsumgebung zeigt sie unter diesen Namen).</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/KeyTexts.cpp" line="88"/>
        <source>The brightness keys change every display, the built-in one included: 5 % a press, 1 % with Shift.</source>
        <translation>Die Helligkeitstasten ändern jeden Bildschirm, auch den eingebauten: 5 % pro Tastendruck, 1 % mit Umschalt.</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/KeyTexts.cpp" line="90"/>
        <source>The brightness keys change the display under the pointer: 5 % a press, 1 % with Shift.</source>
        <translation>Die Helligkeitstasten ändern den Bildschirm unter dem Mauszeiger: 5 % pro Tastendruck, 1 % mit Umschalt.</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/KeyTexts.cpp" line="94"/>
        <source>The desktop handles these keys; bind %1 instead.</source>
        <translation>Die Arbeitsumgebung verwaltet diese Tasten; weisen Sie stattdessen %1 zu.</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/KeyTexts.cpp" line="101"/>
        <source>This session lets no program take the keys; bind these in the desktop&apos;s keyboard shortcuts:</source>
        <translation>Diese Sitzung überlässt die Tasten keinem Programm; legen Sie diese in den Tastenkürzeln der Arbeitsumgebung fest:</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/KeyTexts.cpp" line="104"/>
        <source>This session lets no program take the keys; add these lines to its configuration:</source>
        <translation>Diese Sitzung überlässt die Tasten keinem Programm; fügen Sie diese Zeilen zu ihrer Konfiguration hinzu:</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/SceneTexts.cpp" line="49"/>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/SceneTexts.cpp" line="53"/>
        <source>Software brightness</source>
        <translation>Software-Helligkeit</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/SceneTexts.cpp" line="55"/>
        <source>Software contrast</source>
        <translation>Software-Kontrast</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/SceneTexts.cpp" line="65"/>
        <source>At a time</source>
        <translation>Zu einer Uhrzeit</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/SceneTexts.cpp" line="67"/>
        <source>At sunrise</source>
        <translation>Bei Sonnenaufgang</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/SceneTexts.cpp" line="69"/>
        <source>At sunset</source>
        <translation>Bei Sonnenuntergang</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/SceneTexts.cpp" line="71"/>
        <source>When the sun rises to</source>
        <translation>Wenn die Sonne steigt auf</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/SceneTexts.cpp" line="73"/>
        <source>When the sun sets to</source>
        <translation>Wenn die Sonne sinkt auf</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/tray/TrayIconStyle.cpp" line="50"/>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/tray/TrayIconStyle.cpp" line="52"/>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <location filename="../src/ui/popover/AllDisplaysSlider.cpp" line="17"/>
        <location filename="../src/ui/popover/AllDisplaysSlider.cpp" line="21"/>
        <source>All Displays</source>
        <translation>Alle Bildschirme</translation>
    </message>
    <message>
        <location filename="../src/ui/popover/AllDisplaysSlider.cpp" line="17"/>
        <source>Linked brightness</source>
        <translation>Verknüpfte Helligkeit</translation>
    </message>
    <message>
        <location filename="../src/ui/popover/MenuContent.cpp" line="192"/>
        <location filename="../src/ui/tray/TrayMenu.cpp" line="149"/>
        <source>Settings…</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <location filename="../src/ui/popover/MenuContent.cpp" line="193"/>
        <location filename="../src/ui/tray/TrayMenu.cpp" line="155"/>
        <source>Quit</source>
        <translation>Beenden</translation>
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
        <translation>Wird dieses Fenster geschlossen, läuft Glowmere für seine Tasten, glowmere ctl und den Sitzungsbus weiter; „Beenden“ beendet es.</translation>
    </message>
    <message>
        <location filename="../src/ui/popover/MenuContent.cpp" line="331"/>
        <source>No external monitor connected.</source>
        <translation>Kein externer Monitor angeschlossen.</translation>
    </message>
    <message>
        <location filename="../src/ui/popover/Popover.cpp" line="56"/>
        <source>Glowmere — displays</source>
        <translation>Glowmere – Bildschirme</translation>
    </message>
    <message>
        <location filename="../src/ui/popover/ScenesMenu.cpp" line="29"/>
        <location filename="../src/ui/settings/ScenesSection.cpp" line="17"/>
        <source>Scenes</source>
        <translation>Szenen</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/BrightnessOptions.cpp" line="42"/>
        <source>Instant</source>
        <translation>Sofort</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/BrightnessOptions.cpp" line="46"/>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/BrightnessOptions.cpp" line="81"/>
        <location filename="../src/ui/settings/BrightnessOptions.cpp" line="82"/>
        <source>Link brightness</source>
        <translation>Helligkeit verknüpfen</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/BrightnessOptions.cpp" line="85"/>
        <location filename="../src/ui/settings/BrightnessOptions.cpp" line="87"/>
        <source>Adjust brightness to ambient light</source>
        <translation>Helligkeit an das Umgebungslicht anpassen</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/BrightnessOptions.cpp" line="106"/>
        <location filename="../src/ui/settings/BrightnessOptions.cpp" line="110"/>
        <source>Transition time</source>
        <translation>Übergangszeit</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/BrightnessOptions.cpp" line="107"/>
        <source>Scenes, the schedule and the ambient light move each display over this time; changing a display yourself ends its move.</source>
        <translation>Szenen, der Zeitplan und das Umgebungslicht ändern jeden Bildschirm über diese Zeit; ändern Sie einen Bildschirm selbst, endet sein Übergang.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/CitySearch.cpp" line="24"/>
        <source>No city matches.</source>
        <translation>Keine Stadt passt.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/CitySearch.cpp" line="26"/>
        <source>e.g. Zürich</source>
        <translation>z. B. Zürich</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/CitySearch.cpp" line="28"/>
        <location filename="../src/ui/settings/CitySearch.cpp" line="31"/>
        <source>Find a city</source>
        <translation>Stadt suchen</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/CitySearch.cpp" line="30"/>
        <source>Lists the matching cities below; Down moves to them, Return chooses one.</source>
        <translation>Listet die passenden Städte darunter auf; Pfeil nach unten wechselt zu ihnen, Eingabe wählt eine.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/CitySearch.cpp" line="34"/>
        <source>Matching cities</source>
        <translation>Passende Städte</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplayBrightnessRows.cpp" line="41"/>
        <source>Brightness range of %1, from</source>
        <translation>Helligkeitsbereich von %1, von</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplayBrightnessRows.cpp" line="42"/>
        <source>Brightness range of %1, to</source>
        <translation>Helligkeitsbereich von %1, bis</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplayBrightnessRows.cpp" line="43"/>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplayBrightnessRows.cpp" line="45"/>
        <source>Brightness range</source>
        <translation>Helligkeitsbereich</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplayBrightnessRows.cpp" line="55"/>
        <source>lux:percent, such as 0:10, 200:45, 1000:100</source>
        <translation>Lux:Prozent, etwa 0:10, 200:45, 1000:100</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplayBrightnessRows.cpp" line="57"/>
        <source>Ambient light to brightness</source>
        <translation>Umgebungslicht zu Helligkeit</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplayBrightnessRows.cpp" line="59"/>
        <source>Type pairs of lux and percent in ascending lux, such as 0:10, 200:45.</source>
        <translation>Geben Sie Paare aus Lux und Prozent mit aufsteigenden Lux-Werten ein, etwa 0:10, 200:45.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplayBrightnessRows.cpp" line="72"/>
        <source>Use the Current Light for This Level</source>
        <translation>Aktuelles Licht für diese Stufe verwenden</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplayBrightnessRows.cpp" line="75"/>
        <source>Keeps this display&apos;s brightness now as its level at the room&apos;s light now</source>
        <translation>Übernimmt die jetzige Helligkeit dieses Bildschirms als seine Stufe beim jetzigen Raumlicht</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="70"/>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="252"/>
        <source>The monitor has not reported its inputs yet.</source>
        <translation>Der Monitor hat seine Eingänge noch nicht gemeldet.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="73"/>
        <source>Restore Detected Inputs</source>
        <translation>Erkannte Eingänge wiederherstellen</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="74"/>
        <source>Reread Monitor Capabilities</source>
        <translation>Monitorfähigkeiten erneut lesen</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="76"/>
        <source>Capabilities string (MCCS)</source>
        <translation>Fähigkeiten-Zeichenkette (MCCS)</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="77"/>
        <source>The monitor did not send its capabilities string, so a default set of controls is used.</source>
        <translation>Der Monitor hat seine Fähigkeiten-Zeichenkette nicht gesendet, daher werden Standardregler verwendet.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="83"/>
        <source>Control mode of %1</source>
        <translation>Steuerungsmodus von %1</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="84"/>
        <source>Input of %1 this computer is connected to</source>
        <translation>Eingang von %1, an den dieser Computer angeschlossen ist</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="86"/>
        <source>When turning the computer output to %1 off, switch to</source>
        <translation>Beim Ausschalten des Computerausgangs zu %1 umschalten auf</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="87"/>
        <source>Restore Detected Inputs of %1</source>
        <translation>Erkannte Eingänge von %1 wiederherstellen</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="88"/>
        <source>Reread Capabilities of %1</source>
        <translation>Fähigkeiten von %1 erneut lesen</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="89"/>
        <source>Capabilities string (MCCS) of %1</source>
        <translation>Fähigkeiten-Zeichenkette (MCCS) von %1</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="107"/>
        <source>Input this computer is connected to</source>
        <translation>Eingang, an den dieser Computer angeschlossen ist</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="112"/>
        <source>When turning the computer output off, switch to</source>
        <translation>Beim Ausschalten des Computerausgangs umschalten auf</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="120"/>
        <source>Add Input</source>
        <translation>Eingang hinzufügen</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="121"/>
        <source>Add Input to %1</source>
        <translation>Eingang zu %1 hinzufügen</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="133"/>
        <source>Some monitors report the wrong inputs. Adjust the list to match your monitor&apos;s physical inputs.</source>
        <translation>Manche Monitore melden falsche Eingänge. Passen Sie die Liste an die tatsächlichen Eingänge Ihres Monitors an.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="222"/>
        <source>Not sure</source>
        <translation>Unsicher</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="224"/>
        <source>Don&apos;t switch</source>
        <translation>Nicht umschalten</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="250"/>
        <source>The monitor does not answer DDC/CI, so it cannot report its inputs. Add the ones it has with Add Input.</source>
        <translation>Der Monitor antwortet nicht auf DDC/CI und kann daher seine Eingänge nicht melden. Fügen Sie seine Eingänge mit „Eingang hinzufügen“ hinzu.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/IdleOptions.cpp" line="22"/>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/IdleOptions.cpp" line="25"/>
        <source>After %1 min</source>
        <translation>Nach %1 min</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/IdleOptions.cpp" line="38"/>
        <location filename="../src/ui/settings/IdleOptions.cpp" line="52"/>
        <source>Dim when idle</source>
        <translation>Bei Inaktivität abdunkeln</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/IdleOptions.cpp" line="59"/>
        <location filename="../src/ui/settings/IdleOptions.cpp" line="61"/>
        <source>While idle</source>
        <translation>Bei Inaktivität</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/IdleOptions.cpp" line="78"/>
        <source>Dim to %1 % of the level</source>
        <translation>Auf %1 % der Stufe abdunkeln</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/IdleOptions.cpp" line="81"/>
        <source>Apply “%1”</source>
        <translation>„%1“ anwenden</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/InputSettingsRow.cpp" line="29"/>
        <source>Show in the menu</source>
        <translation>Im Menü anzeigen</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/InputSettingsRow.cpp" line="32"/>
        <source>Show %1 in the menu</source>
        <translation>%1 im Menü anzeigen</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/InputSettingsRow.cpp" line="42"/>
        <source>Nickname (e.g. Windows PC)</source>
        <translation>Spitzname (z. B. Windows-PC)</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/InputSettingsRow.cpp" line="44"/>
        <source>Nickname of %1</source>
        <translation>Spitzname von %1</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/InputSettingsRow.cpp" line="49"/>
        <source>Remove this input</source>
        <translation>Diesen Eingang entfernen</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/InputSettingsRow.cpp" line="50"/>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/KeyOptions.cpp" line="34"/>
        <location filename="../src/ui/settings/KeyOptions.cpp" line="41"/>
        <source>Brightness keys</source>
        <translation>Helligkeitstasten</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/KeyOptions.cpp" line="55"/>
        <location filename="../src/ui/settings/KeyOptions.cpp" line="57"/>
        <source>Show the level on screen</source>
        <translation>Stufe auf dem Bildschirm anzeigen</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/SaveSceneDialog.cpp" line="19"/>
        <source>Save Current as Scene</source>
        <translation>Aktuelles als Szene speichern</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/SaveSceneDialog.cpp" line="22"/>
        <source>Scene name (e.g. Evening)</source>
        <translation>Name der Szene (z. B. Abend)</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/SaveSceneDialog.cpp" line="46"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/SaveSceneDialog.cpp" line="72"/>
        <location filename="../src/ui/settings/ScenesSection.cpp" line="98"/>
        <source>Type a name for the scene.</source>
        <translation>Geben Sie einen Namen für die Szene ein.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/SaveSceneDialog.cpp" line="75"/>
        <source>Choose at least one value to keep.</source>
        <translation>Wählen Sie mindestens einen Wert zum Behalten aus.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScenesSection.cpp" line="18"/>
        <source>No scenes yet. A scene keeps the values of your displays to bring back with one click.</source>
        <translation>Noch keine Szenen. Eine Szene behält die Werte Ihrer Bildschirme, um sie mit einem Klick wiederherzustellen.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScenesSection.cpp" line="20"/>
        <source>Save Current as Scene…</source>
        <translation>Aktuelles als Szene speichern …</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScenesSection.cpp" line="73"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScenesSection.cpp" line="95"/>
        <source>Another scene has that name.</source>
        <translation>Eine andere Szene hat diesen Namen.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="60"/>
        <source>Schedule</source>
        <translation>Zeitplan</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="63"/>
        <source>Type the latitude (-90 to 90) and longitude (-180 to 180) in degrees, north and east positive.</source>
        <translation>Geben Sie Breitengrad (-90 bis 90) und Längengrad (-180 bis 180) in Grad ein, Nord und Ost positiv.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="67"/>
        <source>Add Schedule Entry</source>
        <translation>Zeitplaneintrag hinzufügen</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="68"/>
        <source>Save a scene first to put it on the schedule.</source>
        <translation>Speichern Sie zuerst eine Szene, um sie in den Zeitplan aufzunehmen.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="74"/>
        <source>e.g. 52.52</source>
        <translation>z. B. 52.52</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="76"/>
        <source>e.g. 13.40</source>
        <translation>z. B. 13.40</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="77"/>
        <source>Latitude</source>
        <translation>Breitengrad</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="78"/>
        <source>Longitude</source>
        <translation>Längengrad</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="88"/>
        <source>Sunrise and sunset are worked out on this computer for the place; nothing is looked up online.</source>
        <translation>Sonnenauf- und -untergang werden auf diesem Computer für den Ort berechnet; nichts wird online nachgeschlagen.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="166"/>
        <source>%1, chosen</source>
        <translation>%1, ausgewählt</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="168"/>
        <source>%1, from this computer&apos;s time zone</source>
        <translation>%1, aus der Zeitzone dieses Computers</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="233"/>
        <source>The sun&apos;s height above the horizon; below it, negative</source>
        <translation>Die Höhe der Sonne über dem Horizont; darunter negativ</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="242"/>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="244"/>
        <source>Minutes after (or, negative, before) the sun</source>
        <translation>Minuten nach (oder, negativ, vor) der Sonne</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="262"/>
        <source>Remove this entry</source>
        <translation>Diesen Eintrag entfernen</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="291"/>
        <source>Skipped: the scene no longer exists.</source>
        <translation>Übersprungen: Die Szene existiert nicht mehr.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/SettingsView.cpp" line="39"/>
        <source>Connect an external monitor to set it up.</source>
        <translation>Schließen Sie einen externen Monitor an, um ihn einzurichten.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/SettingsView.cpp" line="55"/>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/SettingsView.cpp" line="58"/>
        <location filename="../src/ui/settings/SettingsView.cpp" line="59"/>
        <source>Open at Login</source>
        <translation>Beim Anmelden öffnen</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/SettingsView.cpp" line="76"/>
        <source>Tray icon</source>
        <translation>Symbol im Systemabschnitt</translation>
    </message>
    <message>
        <location filename="../src/ui/tray/PauseItems.cpp" line="18"/>
        <source>Resume Schedule and Ambient Light</source>
        <translation>Zeitplan und Umgebungslicht fortsetzen</translation>
    </message>
    <message>
        <location filename="../src/ui/tray/PauseItems.cpp" line="29"/>
        <source>Pause for an Hour</source>
        <translation>Für eine Stunde anhalten</translation>
    </message>
    <message>
        <location filename="../src/ui/tray/PauseItems.cpp" line="30"/>
        <source>Pause until Tomorrow</source>
        <translation>Bis morgen anhalten</translation>
    </message>
    <message>
        <location filename="../src/ui/tray/PauseItems.cpp" line="31"/>
        <source>Pause until Resumed</source>
        <translation>Bis zur Fortsetzung anhalten</translation>
    </message>
    <message>
        <location filename="../src/ui/tray/StatusItemController.cpp" line="585"/>
        <source>Glowmere Settings</source>
        <translation>Glowmere-Einstellungen</translation>
    </message>
    <message>
        <location filename="../src/ui/tray/TrayMenu.cpp" line="50"/>
        <source>Open Glowmere</source>
        <translation>Glowmere öffnen</translation>
    </message>
    <message>
        <location filename="../src/ui/tray/TrayMenu.cpp" line="141"/>
        <source>Brighter</source>
        <translation>Heller</translation>
    </message>
    <message>
        <location filename="../src/ui/tray/TrayMenu.cpp" line="143"/>
        <source>Dimmer</source>
        <translation>Dunkler</translation>
    </message>
</context>
</TS>
