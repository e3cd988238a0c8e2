pragma Singleton
import QtQuick

// The type scale, spacing and colours of every screen, derived from the desktop's font and
// palette so that light and dark palettes both read well.
QtObject {
    id: theme

    readonly property SystemPalette palette: SystemPalette {
        colorGroup: SystemPalette.Active
    }
    readonly property bool dark: palette.window.hslLightness < 0.5

    // The desktop's body text size in pixels; the other styles keep their usual ratios to it.
    readonly property real bodyPixels: Application.font.pixelSize > 0 ? Application.font.pixelSize
                                                                       : Math.max(12, Application.font.pointSize * 4 / 3)
    readonly property real unit: bodyPixels / 13

    readonly property int largeTitle: Math.round(26 * unit)
    readonly property int title2: Math.round(17 * unit)
    readonly property int body: Math.round(13 * unit)
    readonly property int callout: Math.round(12 * unit)
    readonly property int footnote: Math.round(11 * unit)
    readonly property int caption: Math.round(11 * unit)
    readonly property int caption2: Math.round(10.5 * unit)
    readonly property int currencySign: Math.round(32 * unit)
    readonly property int estateField: Math.round(48 * unit)
    readonly property int total: Math.round(32 * unit)
    readonly property int componentField: Math.round(22 * unit)
    // The intestacy results: the net estate's figure and each taker's amount.
    readonly property int distributionTotal: Math.round(22 * unit)
    readonly property int entitlementAmount: Math.round(18 * unit)

    readonly property string family: Application.font.family
    readonly property string monospaceDigitsFamily: Application.font.family

    readonly property color primary: palette.windowText
    readonly property color secondary: Qt.rgba(primary.r, primary.g, primary.b, 0.62)
    readonly property color tertiary: Qt.rgba(primary.r, primary.g, primary.b, 0.38)
    readonly property color hairline: Qt.rgba(secondary.r, secondary.g, secondary.b, 0.25 * secondary.a)
    readonly property color accent: palette.highlight
    readonly property color error: dark ? "#ff6961" : "#c4001a"
    readonly property color background: palette.window
    readonly property color cardBackground: palette.base
    // Status tints: yes, a warning or a no, neither, and a payment to the estate.
    readonly property color positive: dark ? "#32d74b" : "#2e9e48"
    readonly property color caution: dark ? "#ff9f0a" : "#e07b00"
    readonly property color neutral: "#8a8a8e"
    readonly property color estate: dark ? "#409cff" : "#1f6fd1"
    // The family tree is drawn in dark lines on white, whatever the desktop's palette.
    readonly property color paper: "white"
    // Text in the caution tint, dark enough to read on the window.
    readonly property color cautionText: dark ? "#ff9f0a" : "#c05f00"
    // A warning panel's background and edge.
    readonly property color cautionBackground: Qt.rgba(caution.r, caution.g, caution.b, 0.08)
    readonly property color cautionBorder: Qt.rgba(caution.r, caution.g, caution.b, 0.35)

    // The background of a tag in `tint`.
    function tintBackground(tint: color): color {
        return Qt.rgba(tint.r, tint.g, tint.b, 0.12)
    }

    // Spacing, in steps that follow the body text size: between the lines of a tag (fine),
    // between a label and its detail (hairline, narrow), inside a control group (tight, small),
    // between rows (medium, regular), between groups (large, relaxed, wide, loose).
    readonly property int spacingFine: Math.round(1 * unit)
    readonly property int spacingHairline: Math.round(2 * unit)
    readonly property int spacingNarrow: Math.round(3 * unit)
    readonly property int spacingTight: Math.round(4 * unit)
    readonly property int spacingSmall: Math.round(6 * unit)
    readonly property int spacingMedium: Math.round(8 * unit)
    readonly property int spacingRegular: Math.round(10 * unit)
    readonly property int spacingLarge: Math.round(12 * unit)
    readonly property int spacingRelaxed: Math.round(14 * unit)
    readonly property int spacingWide: Math.round(16 * unit)
    readonly property int spacingLoose: Math.round(18 * unit)

    // How far a drawn focus ring stands out around its control, and its corners.
    readonly property int focusRingOutset: Math.round(3 * unit)
    // The corners of pills, cards and panels.
    readonly property int cornerRadius: Math.round(8 * unit)
    readonly property int panelRadius: Math.round(10 * unit)

    // Inside a tag: across, and above and below its text.
    readonly property int pillPadding: spacingMedium
    readonly property int pillPaddingVertical: Math.round(5 * unit)

    // A tool's page: its sides, and the space above and below its content.
    readonly property int pageMargin: 32
    readonly property int pageTop: 16
    readonly property int pageBottom: 20
    readonly property int blockSpacing: 24
    readonly property int fadeDuration: 250
    // How far a result slides down from as it fades in.
    readonly property int slideDistance: 16
    // A message under a field comes and goes a little faster than a block.
    readonly property int messageFadeDuration: 200
    readonly property real captionLetterSpacing: 0.6
}
