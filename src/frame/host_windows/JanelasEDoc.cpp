#include "src/frame/host_windows/JanelasEDoc.h"

#include "host/host_api.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Form.h"
#include "src/edocs/U_eDoc.h"
#include "src/foundation/data/ClausulaIn.h"

#include <QRegularExpression>

#include <memory>
#include <type_traits>

namespace korva::janelas_hospedeiro {

void AbreGerenciadorRomaneio(void* /*reserved*/, bool /*Modal*/)
{
    QString texto;
    if (!platform::ui::InputQuery(QStringLiteral("Gerenciador e-Doc"), QStringLiteral("Romaneio(s), separados por vírgula:"),
                                  texto))
        return;
    QList<qint64> romaneios;
    for (const QString& parte : texto.split(QRegularExpression(QStringLiteral("[,; ]+")), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 numero = parte.toLongLong(&ok);
        if (!ok)
            throw platform::Exception(QStringLiteral("Romaneio inválido: ") + parte);
        romaneios << numero;
    }
    korva::LimpaClausulaIn(14);
    for (const qint64 numero : romaneios)
        korva::InsereClausulaIn(14, double(numero));
    std::unique_ptr<TF_eDoc> janela(platform::ui::CreateForm<TF_eDoc>(nullptr));
    janela->gerenciarRomaneio();
}

void AbreGerenciadorOrdemCompra(void* /*reserved*/, bool /*Modal*/)
{
    QString texto;
    if (!platform::ui::InputQuery(QStringLiteral("Gerenciador e-Doc"), QStringLiteral("Ordem de compra de gado:"), texto))
        return;
    bool ok = false;
    const int ordem = texto.trimmed().toInt(&ok);
    if (!ok)
        throw platform::Exception(QStringLiteral("Ordem de compra inválida: ") + texto);
    std::unique_ptr<TF_eDoc> janela(platform::ui::CreateForm<TF_eDoc>(nullptr));
    janela->gerenciarOrdemCompra(ordem);
}

void AbreGerenciadorMDFe(void* /*reserved*/, bool /*Modal*/)
{
    QString texto;
    if (!platform::ui::InputQuery(QStringLiteral("Gerenciador e-Doc"), QStringLiteral("MDF-e(s), separados por vírgula:"),
                                  texto))
        return;
    QList<qint64> manifestos;
    for (const QString& parte : texto.split(QRegularExpression(QStringLiteral("[,; ]+")), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 id = parte.toLongLong(&ok);
        if (!ok)
            throw platform::Exception(QStringLiteral("MDF-e inválido: ") + parte);
        manifestos << id;
    }
    korva::LimpaClausulaIn(16);
    for (const qint64 id : manifestos)
        korva::InsereClausulaIn(16, double(id));
    std::unique_ptr<TF_eDoc> janela(platform::ui::CreateForm<TF_eDoc>(nullptr));
    janela->gerenciarMDFe();
}

static_assert(std::is_same_v<decltype(&AbreGerenciadorRomaneio), korva::host::FormExportFn>);
static_assert(std::is_same_v<decltype(&AbreGerenciadorOrdemCompra), korva::host::FormExportFn>);
static_assert(std::is_same_v<decltype(&AbreGerenciadorMDFe), korva::host::FormExportFn>);

}  // namespace korva::janelas_hospedeiro
