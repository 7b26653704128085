/*
 * Copies one bar-code layout, given by idTipoCodBarOrigem, to the bank whose code is typed or
 * searched for. Leaving the edit only shows the bank's name beside it; the code is really checked
 * in B_OKClick, just before the copy. The opener sets idTipoCodBarOrigem beforehand, as this code
 * only reads it.
 */
#include "src/payables/U_Copia_Config_Boleto.h"

#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "src/foundation/forms/NumEdit.h"
#include "src/payables/TiposCodigoBarra.h"

#include "ui_U_Copia_Config_Boleto.h"

#include <QAction>
#include <QLabel>
#include <QToolButton>

using namespace korva::titulo_pagar;

namespace {

QString NomeDoBanco(qint64 codigo)
{
    return korva::RetornaValorCampo(QStringLiteral("KORVA_FIN.BANCO"), QStringLiteral("NOME"),
                                    QStringLiteral("CODIGO_BANCO"), {}, codigo)
        .toString();
}

// The bank typed: the edit takes whole numbers only.
qint64 BancoDigitado(const TNumEdit* edit) { return qRound64(edit->Value()); }

}  // namespace

TF_Copia_Config_Boleto::TF_Copia_Config_Boleto(platform::db::Database& banco, QObject* owner)
    : TFilter(owner), banco_(banco), ui_(std::make_unique<Ui::TF_Copia_Config_Boleto>())
{
    SetName(QStringLiteral("F_Copia_Config_Boleto"));
    SetCaption(QStringLiteral("Copiar Configuração do Boleto de um Banco para Outro"));
    auto* corpo = new QWidget(this);
    ui_->setupUi(corpo);
    Layout()->addWidget(corpo);
    lblBancoOrigem = ui_->lblBancoOrigem;
    lblTipoCodBar = ui_->lblTipoCodBar;
    lblNomeBancoDestino = ui_->lblNomeBancoDestino;
    edtBancoDestino = ui_->edtBancoDestino;
    edtBancoDestino->SetDecimals(0);
    edtBancoDestino->OnExit = [this] { edtBancoDestinoExit(); };
    platform::ui::On(ui_->b_BancoDestino, &QToolButton::clicked, [this] { b_BancoDestinoClick(); });
    auto* f3 = new QAction(QStringLiteral("F3"), edtBancoDestino);
    f3->setShortcut(QKeySequence(Qt::Key_F3));
    // F3 works only while the bank edit has the focus, and takes the same path as the button.
    f3->setShortcutContext(Qt::WidgetShortcut);
    edtBancoDestino->addAction(f3);
    platform::ui::On(f3, &QAction::triggered, [this] { ui_->b_BancoDestino->click(); });
}

TF_Copia_Config_Boleto::~TF_Copia_Config_Boleto() = default;

void TF_Copia_Config_Boleto::b_BancoDestinoClick()
{
    edtBancoDestino->setFocus();
    F_PesquisaGlobal->Query.SQL().SetText(
        QStringLiteral("SELECT /*PRG #3564*/ nome \"Nome\", codigo_banco \"Código\" FROM KORVA_FIN.Banco "
                       " WHERE nome like :wordsearch ORDER BY nome"));
    // Takes the second column of the query, the bank's code; the name in the first serves the
    // search and the display.
    F_PesquisaGlobal->ResultField = 2;
    // Goes with the :wordsearch parameter in the query above.
    F_PesquisaGlobal->WordSearch = true;
    const QVariant escolhido = F_PesquisaGlobal->Open();
    if (!escolhido.isValid() || escolhido.isNull())
        return;
    edtBancoDestino->SetValue(escolhido.toDouble());
    // Setting the value from code is not leaving the edit, so the name label is refreshed by hand.
    edtBancoDestinoExit();
}

void TF_Copia_Config_Boleto::edtBancoDestinoExit()
{
    const qint64 destino = BancoDigitado(edtBancoDestino);
    // Code 0, which an empty choice amounts to here, clears the name without asking the database.
    lblNomeBancoDestino->setText(destino != 0 ? NomeDoBanco(destino) : QString());
}

void TF_Copia_Config_Boleto::B_OKClick()
{
    TFilter::B_OKClick();
    const qint64 destino = BancoDigitado(edtBancoDestino);
    // Looks the code up by itself, just to learn whether the bank exists. An invalid, null or
    // empty answer counts as not found, and then the focus returns to the edit with nothing
    // copied.
    const QVariant existe = korva::RetornaValorCampo(QStringLiteral("KORVA_FIN.BANCO"), QStringLiteral("CODIGO_BANCO"),
                                                     QStringLiteral("CODIGO_BANCO"), {}, destino);
    if (!existe.isValid() || existe.isNull() || existe.toString().isEmpty()) {
        platform::ui::MessageBox(QStringLiteral("Banco Destino informado (%1) não encontrado !\nInforme um Banco válido!")
                                     .arg(edtBancoDestino->text()),
                                 QStringLiteral(".:: Advertência ::."), platform::ui::MB_ICONWARNING);
        edtBancoDestino->setFocus();
        return;
    }
    try {
        // The copied type and its fields land together or not at all.
        platform::db::Transaction transacao(banco_);
        // If the copy throws, Commit is skipped and transacao is destroyed before the handler
        // below runs, so the message box does not hold a transaction open while it waits for the
        // user.
        CopiaTipoCodBar(banco_, idTipoCodBarOrigem, destino);
        transacao.Commit();
    } catch (const std::exception& erro) {
        // The error ends here: it is shown to the user and not passed on to the caller.
        platform::ui::MessageBox(
            QStringLiteral("Problemas ao Copiar Tipo. Processo Cancelado!\n\n%1").arg(QString::fromUtf8(erro.what())),
            QStringLiteral(".:: Advertência ::."), platform::ui::MB_ICONWARNING);
    }
}
