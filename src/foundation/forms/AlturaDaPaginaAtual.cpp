#include "src/foundation/forms/AlturaDaPaginaAtual.h"

#include "platform/ui/EventRouting.h"

#include <QSizePolicy>
#include <QTabWidget>

namespace korva {

namespace {

void AjustaPaginas(QTabWidget& abas)
{
    for (int i = 0; i < abas.count(); ++i) {
        QWidget* pagina = abas.widget(i);
        QSizePolicy politica = pagina->sizePolicy();
        // The stacked pages' layout leaves an ignored height out of its minimum.
        politica.setVerticalPolicy(i == abas.currentIndex() ? QSizePolicy::Preferred : QSizePolicy::Ignored);
        pagina->setSizePolicy(politica);
    }
    abas.updateGeometry();
}

}  // namespace

void AlturaDaPaginaAtual(QTabWidget& abas)
{
    AjustaPaginas(abas);
    platform::ui::On(&abas, &QTabWidget::currentChanged, [&abas](int) { AjustaPaginas(abas); });
}

}  // namespace korva
