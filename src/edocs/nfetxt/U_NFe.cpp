#include "src/edocs/nfetxt/U_NFe.h"

#include "ui_U_NFe.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/DialogService.h"
#include "src/edocs/comprovantes/SaidaRelatorio.h"
#include "src/edocs/conferencia/RelatorioConferencia.h"
#include "src/edocs/nfetxt/FonteNFeTXTBanco.h"
#include "src/edocs/nfetxt/RegrasGeradorNFeTXT.h"
#include "src/edocs/nfetxt/SQLRelatorioNFeTXT.h"
#include "src/edocs/nfetxt/U_NFe_Msg.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/U_DataModule_Library.h"

#include <QCoreApplication>
#include <QDesktopServices>

namespace nfetxt = korva::edoc::nfetxt;

namespace {

struct Configuracao {
    nfetxt::ConfiguracaoEmissor emissor;
    QString ip, porta;     // IP_NFE, PORTA_NFE
    int conferencia = 0;   // IMPRIME_DANFE_CONFERENCIA
};

Configuracao LeConfiguracao()
{
    platform::db::Query q(&Data_Base());
    q.SQL() << QStringLiteral("SELECT pasta_destino_nfe, identificacao_ambiente_nfe, tipo_emissor, ip_nfe, porta_nfe, "
                              "imprime_danfe_conferencia FROM korva_ven.parametros WHERE codigo_empresa = :empresa");
    q.ParamByName(QStringLiteral("empresa"))->SetAsInteger(korva::RetornaEmpresa().toLongLong());
    q.Open();
    Configuracao c;
    if (!q.Eof()) {
        c.emissor.pasta = q.FieldByName("pasta_destino_nfe")->AsString().trimmed();
        c.emissor.ambiente = q.FieldByName("identificacao_ambiente_nfe")->AsVariant().toInt();
        c.emissor.tipoEmissor = q.FieldByName("tipo_emissor")->AsVariant().toInt();
        c.ip = q.FieldByName("ip_nfe")->AsString().trimmed();
        c.porta = q.FieldByName("porta_nfe")->AsString().trimmed();
        c.conferencia = q.FieldByName("imprime_danfe_conferencia")->AsVariant().toInt();
    }
    return c;
}

}  // namespace

TF_NFe::TF_NFe(QObject* owner) : platform::ui::Form(owner), ui_(std::make_unique<Ui::TF_NFe>())
{
    ui_->setupUi(this);
    for (QLabel* l : {ui_->lblBuscandoNFs, ui_->lblMontandoNFe, ui_->lblGravandoNFe})
        l->hide();
}

TF_NFe::~TF_NFe() = default;

QLabel* TF_NFe::Rotulo(int passo) const
{
    return passo == 0 ? ui_->lblBuscandoNFs : passo == 1 ? ui_->lblMontandoNFe : ui_->lblGravandoNFe;
}

QProgressBar* TF_NFe::Progresso() const { return ui_->GaugeProgressao; }

void TF_NFe::Destaca(QLabel* rotulo, bool negrito)
{
    QFont f = rotulo->font();
    f.setBold(negrito);
    rotulo->setFont(f);
    if (negrito)
        rotulo->show();
}

void TF_NFe::gerarNFe(const QList<qint64>& nronf, int count, const QString& tpnf, double nfini, int funcaoEmissor)
{
    count = qBound(0, count, qMin<int>(200, nronf.size()));
    ui_->GaugeProgressao->setMaximum(count);
    ui_->GaugeProgressao->setValue(0);
    ui_->lblBuscandoNFs->setText(count < 2 ? QStringLiteral("Buscando dados da Nota Fiscal")
                                           : QStringLiteral("Buscando dados das Notas Fiscais"));
    for (QLabel* l : {ui_->lblBuscandoNFs, ui_->lblMontandoNFe, ui_->lblGravandoNFe})
        l->hide();
    const Configuracao configuracao = LeConfiguracao();
    const nfetxt::ConfiguracaoEmissor& emissor = configuracao.emissor;
    korva::LimpaClausulaIn(2);

    Destaca(ui_->lblBuscandoNFs, true);
    QCoreApplication::processEvents();

    nfetxt::FonteNFeTXTBanco fonte(Data_Base());
    nfetxt::GeradorNFeTXT gerador(Data_Base(), fonte);
    bool comNotas = false;
    // Only with invoices to build does the window show the next steps.
    gerador.AoAbrirNotas = [&] {
        comNotas = true;
        if (funcaoEmissor == 1)
            show();
        Destaca(ui_->lblBuscandoNFs, false);
        Destaca(ui_->lblMontandoNFe, true);
    };
    gerador.AoLerNota = [this] {
        ui_->GaugeProgressao->setValue(ui_->GaugeProgressao->value() + 1);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    // The texts are stored and the file written under "Gravando arquivo NFe".
    gerador.AoGravar = [this] {
        Destaca(ui_->lblMontandoNFe, false);
        Destaca(ui_->lblGravandoNFe, true);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    const nfetxt::ResultadoGeracaoNFe r = gerador.Gera(nronf.mid(0, count), tpnf, nfini, emissor,
                                                       korva::RetornaUsuario(), korva::RetornaDataServidor());
    for (qint64 id : r.idsNotaFiscal)
        korva::InsereClausulaIn(2, QVariant(id));
    if (comNotas) {
        if (!r.mensagem.isEmpty())
            platform::ui::MessageDlg(r.mensagem, platform::ui::mtInformation, platform::ui::mbOK);
        Destaca(ui_->lblGravandoNFe, false);
    }

    if (!r.naoGeradas.isEmpty()) {
        TF_NFe_Msg msg(this);
        msg.preencher_grid(r.naoGeradas, qint16(r.naoGeradas.size()));
        msg.ShowModal();
    }
    Close();
    if (funcaoEmissor == 1 && configuracao.conferencia == 1)
        Conferencia(emissor.tipoEmissor, configuracao.ip, configuracao.porta);
    korva::LimpaClausulaIn(2);
}

void TF_NFe::Conferencia(int TipoEmissor, const QString& Ip, const QString& Porta)
{
    korva::edoc::conferencia::RelatorioConferencia Relatorio(
        nfetxt::sql::Relatorio(), korva::edoc::conferencia::RelatorioConferencia::Cabecalho::ArquivoTexto);
    // Without NF-e records in key 2 there is nothing to print or transmit.
    if (!Relatorio.Prepara())
        return;
    (SaidaConferencia ? *SaidaConferencia : korva::edoc::comprovantes::SaidaPadrao())
        .Envia(Relatorio.Relatorio(), true, this);
    if (TipoEmissor != 1)
        return;
    if (platform::ui::MessageDlg(QStringLiteral("NF-e(s) gerada(s) com sucesso!") + QChar(13)
                                     + QStringLiteral("Deseja transmití-la(s)?"),
                                 platform::ui::mtConfirmation, platform::ui::mbYesNo)
        != platform::ui::mrYes)
        return;
    const QUrl endereco = nfetxt::EnderecoEmissorWeb(Ip, Porta);
    if (!endereco.isValid()) {
        platform::ui::MessageDlg(QStringLiteral("O endereço do emissor web da NF-e não é válido (IP \"%1\", porta \"%2\"). "
                                                "Verifique os parâmetros da empresa.")
                                     .arg(Ip, Porta),
                                 platform::ui::mtError, platform::ui::mbOK);
        return;
    }
    QDesktopServices::openUrl(endereco);
}
