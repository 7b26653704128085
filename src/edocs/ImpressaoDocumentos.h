#pragma once

// What the DANFE/DACTE/DAMDFE print and preview routines share: the
// warning box, the buttons off while they run, the "not printed" text.
#include "platform/ui/DialogService.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace korva::edoc::impressao {

inline void Aviso(const QString& Texto)
{
    platform::ui::MessageDlg(Texto, platform::ui::mtWarning, {platform::ui::mbOK});
}

// The actions come back on whatever way the print or preview ends.
class BotoesDesligados {
public:
    explicit BotoesDesligados(const std::function<void(bool)>& Habilita) : habilita_(Habilita)
    {
        if (habilita_)
            habilita_(false);
    }
    ~BotoesDesligados()
    {
        if (habilita_)
            habilita_(true);
    }
    BotoesDesligados(const BotoesDesligados&) = delete;
    BotoesDesligados& operator=(const BotoesDesligados&) = delete;

private:
    const std::function<void(bool)>& habilita_;
};

inline QString TextoNaoImpressos(const QStringList& Numeros)
{
    return QStringLiteral("Os Documentos ") + Numeros.join(QStringLiteral(", "))
           + QStringLiteral(" não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!");
}

}  // namespace korva::edoc::impressao
