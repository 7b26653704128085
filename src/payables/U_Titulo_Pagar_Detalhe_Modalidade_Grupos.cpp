// The option groups and panels the bank tables name that the pages' own
// layout leaves out: each goes to the page it belongs to before the window
// binds its controls, so they are bound and configured like the others.
#include "src/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "ui_U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "ui_U_Titulo_Pagar_Detalhe_Modalidade_Contribuinte.h"
#include "ui_U_Titulo_Pagar_Detalhe_Modalidade_Grupos.h"
#include "ui_U_Titulo_Pagar_Detalhe_Modalidade_Ipva.h"

#include "platform/ui/data/DBComboBox.h"

#include <QFormLayout>
#include <QFrame>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

// The vehicle-tax page of each bank tab that has one, and the suffix its
// controls take (`pnlParcelaIpvaReal`).
const std::pair<const char*, const char*> kPaginasIpva[] = {
    {"TabIpvaSantander", "Santander"},
    {"TabIpvaBradeco", "Bradesco"},
    {"TabIpvaItau", "Itau"},
    {"TabIpvaReal", "Real"},
};

// The tax and vehicle-tax pages, whose payment names its revenue code and
// taxpayer; Unibanco's tax page has its revenue code already.
const char* const kPaginasTributo[] = {
    "TabTributoBB",   "TabTributoSantander", "TabIpvaSantander",   "TabTributoItau",   "TabIpvaItau",
    "TabTributoBradesco", "TabIpvaBradeco", "TabTributoReal",     "TabIpvaReal",      "TabTributoUnb",
    "tabBanrisulTributo", "tabSofisaTributo", "TbSTributoSicoob",
};

QFormLayout* CamposDaPagina(QWidget* pagina)
{
    auto* campos = pagina ? qobject_cast<QFormLayout*>(pagina->layout()) : nullptr;
    if (!campos)
        throw std::logic_error("modality page without its field layout");
    return campos;
}

}  // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::MontaGruposEPaineis()
{
    // Each frame of the groups' layout names its page.
    QWidget suporte;
    Ui::GruposModalidade grupos;
    grupos.setupUi(&suporte);
    for (QFrame* painel : suporte.findChildren<QFrame*>(Qt::FindDirectChildrenOnly)) {
        QWidget* pagina = findChild<QWidget*>(painel->property("pagina").toString());
        QFormLayout* campos = CamposDaPagina(pagina);
        painel->setParent(pagina);
        // Banrisul's PIX panel heads its page; the others follow the page's fields.
        if (painel->objectName() == u"pnlBanrisulPix")
            campos->insertRow(0, painel);
        else
            campos->addRow(painel);
    }

    // The Banrisul PIX panel takes the page's key type and key above its account type.
    auto* pix = findChild<QFrame*>(QStringLiteral("pnlBanrisulPix"));
    auto* formaPix = qobject_cast<QFormLayout*>(pix->layout());
    QFormLayout* credito = CamposDaPagina(ui_->tabBanrisulContaCorrente);
    for (QWidget* campo : {static_cast<QWidget*>(ui_->ckb_Banrisul_tipo_chave_pix),
                           static_cast<QWidget*>(ui_->edt_Banrisul_chave_pix)}) {
        int linha = -1;
        QFormLayout::ItemRole papel{};
        credito->getWidgetPosition(campo, &linha, &papel);
        if (linha < 0)
            throw std::logic_error("Banrisul PIX key outside its page");
        const QFormLayout::TakeRowResult tirada = credito->takeRow(linha);
        QWidget* rotulo = tirada.labelItem ? tirada.labelItem->widget() : nullptr;
        delete tirada.labelItem;
        delete tirada.fieldItem;
        formaPix->insertRow(formaPix->rowCount() - 1, rotulo, campo);
    }

    for (const auto& ipva : kPaginasIpva) {
        QWidget* pagina = findChild<QWidget*>(QLatin1String(ipva.first));
        QFormLayout* campos = CamposDaPagina(pagina);
        auto* conteudo = new QWidget(pagina);
        Ui::PaginaIpva ui;
        ui.setupUi(conteudo);
        const QString sufixo = QLatin1String(ipva.second);
        for (QWidget* controle : conteudo->findChildren<QWidget*>())
            controle->setObjectName(controle->objectName() + sufixo);
        conteudo->setObjectName(conteudo->objectName() + sufixo);
        campos->addRow(conteudo);
    }

    for (const char* nome : kPaginasTributo) {
        QWidget* pagina = findChild<QWidget*>(QLatin1String(nome));
        QFormLayout* campos = CamposDaPagina(pagina);
        auto* painel = new QFrame(pagina);
        Ui::PainelContribuinte ui;
        ui.setupUi(painel);
        ui.cmbTipoContribuinte->SetStyle(platform::ui::DBComboBox::DropDownList);
        ui.cmbTipoContribuinte->SetItems({QStringLiteral("1 - CPF"), QStringLiteral("2 - CNPJ")});
        ui.cmbTipoContribuinte->SetValues({QStringLiteral("1"), QStringLiteral("2")});
        if (QLatin1String(nome) == u"TabTributoUnb") {
            delete ui.lblCodigoReceita;
            delete ui.dbeCodigoReceita;
        }
        const QString sufixo = QStringLiteral("_") + QLatin1String(nome);
        for (QWidget* controle : painel->findChildren<QWidget*>())
            controle->setObjectName(controle->objectName() + sufixo);
        painel->setObjectName(painel->objectName() + sufixo);
        campos->insertRow(0, painel);
    }

    // Sicoob's payee: the name and tax-number panel inside the payee panel.
    QFrame* nome = ui_->PnlFavorecidoCPF_CNPJSicoob;
    int linha = -1;
    QFormLayout::ItemRole papel{};
    ui_->forma_TbSSicoob->getWidgetPosition(nome, &linha, &papel);
    if (linha < 0)
        throw std::logic_error("Sicoob payee panel outside its form");
    const QFormLayout::TakeRowResult tirada = ui_->forma_TbSSicoob->takeRow(linha);
    delete tirada.labelItem;  // the layout items only; the panel goes on below
    delete tirada.fieldItem;
    auto* favorecido = new QFrame(nome->parentWidget());
    favorecido->setObjectName(QStringLiteral("PnlFavorecidoSicoob"));
    auto* caixa = new QVBoxLayout(favorecido);
    caixa->setContentsMargins(0, 0, 0, 0);
    caixa->addWidget(nome);
    ui_->forma_TbSSicoob->insertRow(linha, favorecido);
}
