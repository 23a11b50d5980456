#include "Application.h"

#include "controls/Fonts.h"
#include "controls/Palette.h"
#include "controls/Pictures.h"
#include "data/product.h"

#include <QApplication>
#include <QPalette>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>

namespace skylore {

namespace {

// Fusion, but the menu bar's overflow button takes its icon only when it is drawn. The
// window is never too narrow for its menus, and the standard icon, loaded as the menu bar
// is built, would open every image plugin Qt has during the start-up.
class ProgramStyle : public QProxyStyle {
public:
    ProgramStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override
    {
        if (which == SP_ToolBarHorizontalExtensionButton ||
            which == SP_ToolBarVerticalExtensionButton)
            return iconOnDemand([style = QPointer<QStyle>(baseStyle()), which] {
                return style ? style->standardIcon(which) : QIcon();
            });
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

} // namespace

void configureApplication(QApplication& app)
{
    app.setApplicationName(QString::fromUtf8(data::kProductTitle));
    app.setApplicationVersion(QString::fromLatin1(data::kVersion));
    app.setOrganizationName("Skylore");
    app.setDesktopFileName("com.skylore.usa");
    // One look on every desktop: the layout is drawn for classic grey controls.
    app.setStyle(new ProgramStyle);
    QPalette palette = app.style()->standardPalette();
    palette.setColor(QPalette::Window, kButtonFace);
    palette.setColor(QPalette::Button, kButtonFace);
    app.setPalette(palette);
    app.setFont(defaultFont());
}

} // namespace skylore
