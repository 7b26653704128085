// "&Boleto" of the titles list: the ticked titles' boletos in one run. Titles
// without a boleto go to the detail's new-boleto action in batch mode; those
// with one get the issue window once, then their stored boleto again. A title
// that cannot be served gets inconsistency records and the run goes on.
#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/ui/Application.h"
#include "platform/ui/DialogService.h"
#include "src/printing/api/ImpressaoBoletos.h"
#include "src/printing/api/ServicoBoletosWeb.h"
#include "src/receivables/BotaoOcupado.h"
#include "src/receivables/InconsistenciasTitulo.h"
#include "src/receivables/PaginaBoleto.h"
#include "src/receivables/RegrasBoletoTitulo.h"
#include "src/receivables/U_Titulo_Receber_Inconsistencias.h"
#include "src/receivables/U_Titulo_Receber_Novo.h"
#include "src/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "src/receivables/U_Titulo_Receber_Novo_Detalhe_Boleto.h"

#include <QToolButton>

#include <memory>

namespace regras = korva::titulo_receber::boleto;
namespace impressao = korva::impressao;

namespace {

QString Texto(const platform::db::DataSet& d, const char* campo) { return d.FieldByName(campo)->AsString(); }

// Releases the shared issue window whatever ends its use.
struct JanelaEmissaoDoLote {
    ~JanelaEmissaoDoLote()
    {
        delete F_Titulo_Receber_Novo_Detalhe_Boleto;
        F_Titulo_Receber_Novo_Detalhe_Boleto = nullptr;
    }
};

}  // namespace

void TF_Titulo_Receber_Novo::InsereInconsistencia(qint64 sequencial_titulo_receber, const QString& msg)
{
    korva::titulo_receber::InsereInconsistencia(sequencial_titulo_receber, msg);
}

namespace {

// Ticked rows, and of them (semBoleto) those without a stored boleto, read
// without moving the cursor.
int ContaMarcados(platform::db::Query& q, bool semBoleto)
{
    if (!q.Active())
        return 0;
    const platform::db::Field& marca = *q.FieldByName("CHECK");
    const platform::db::Field& boletos = *q.FieldByName("QTDE_BOLETOS");
    int n = 0;
    for (int linha = 1; linha <= q.RecordCount(); ++linha)
        if (q.RecordValue(linha, marca).toString() == QLatin1String("1") &&
            (!semBoleto || q.RecordValue(linha, boletos).toString() == QLatin1String("0")))
            ++n;
    return n;
}

}  // namespace

int TF_Titulo_Receber_Novo::ContaSelecionados() { return ContaMarcados(Q_Titulo_Receber, false); }

int TF_Titulo_Receber_Novo::ContaBoletosNovos() { return ContaMarcados(Q_Titulo_Receber, true); }

void TF_Titulo_Receber_Novo::MostraDivergenciaHomologacao()
{
    impressao::DivergenciasHomologacaoRegistradas().Pr_ImprimeDivergenciaHomologacao();
}

void TF_Titulo_Receber_Novo::MostraInconsistencias()
{
    const std::unique_ptr<TF_Titulo_Receber_Inconsistencias> janela(
        platform::ui::CreateForm<TF_Titulo_Receber_Inconsistencias>(this));
    janela->ShowModal();
}

void TF_Titulo_Receber_Novo::b_BoletoClick()
{
    using namespace platform::ui;
    const int n = ContaSelecionados();
    if (n < 1) {
        MessageDlg(regras::kNenhumSelecionado, mtWarning, {mbOK});
        return;
    }
    if (MessageDlg(regras::TextoConfirmacaoLote(n), mtConfirmation, mbYesNo) != mrYes)
        return;
    const BotaoOcupado ocupado(b_Boleto);

    TF_Titulo_Receber_Novo_Detalhe& detalhe = *detalhe_;
    Q_Titulo_Receber.DisableControls();
    struct FimDoLote {
        TF_Titulo_Receber_Novo& lista;
        ~FimDoLote()
        {
            if (lista.Detalhe())
                lista.Detalhe()->ImpressaoBoletoPelaTelaTituloReceber = false;
            try {
                lista.Q_Titulo_Receber.Close();
                lista.Q_Titulo_Receber.Open();
            } catch (const std::exception& erro) {
                Application::Instance().HandleException(&lista, erro);
            }
            lista.Q_Titulo_Receber.EnableControls();
        }
    } fim{*this};

    // The ticked titles, for what the run tells at its end.
    QList<qint64> marcados;
    {
        const platform::db::Field& marca = *Q_Titulo_Receber.FieldByName("CHECK");
        const platform::db::Field& chave = *Q_Titulo_Receber.FieldByName("CHAVE");
        for (int linha = 1; linha <= Q_Titulo_Receber.RecordCount(); ++linha)
            if (Q_Titulo_Receber.RecordValue(linha, marca).toString() == QLatin1String("1"))
                marcados << Q_Titulo_Receber.RecordValue(linha, chave).toLongLong();
    }
    BoletosNovos = ContaBoletosNovos();
    detalhe.vMostrouTelaImpressaoBoleto = false;
    detalhe.vErroHomologacao = false;

    if (BoletosNovos > 0) {
        JanelaEmissaoDoLote libera;
        struct SaiDoModoLote {
            TF_Titulo_Receber_Novo_Detalhe& d;
            ~SaiDoModoLote() { d.ImpressaoBoletoPelaTelaTituloReceber = false; }
        } sai{detalhe};
        detalhe.ImpressaoBoletoPelaTelaTituloReceber = true;
        if (detalhe.OnShow)
            detalhe.OnShow();
        detalhe.vErroHomologacao = false;
        detalhe.ImpressaoBoletoPelaTelaTituloReceber = true;
        // The action itself, not the button's slot: its refusals end the run.
        if (detalhe.paginaBoleto && detalhe.paginaBoleto->OnAcao)
            detalhe.paginaBoleto->OnAcao(PaginaBoleto::Acao::Atualizar);
    }

    Q_Titulo_Receber.First();
    const int linhas = Q_Titulo_Receber.RecordCount();
    QList<QVariant> chaves;
    const platform::db::Field& campoChave = *Q_Titulo_Receber.FieldByName("CHAVE");
    for (int linha = 1; linha <= linhas; ++linha)
        chaves.append(Q_Titulo_Receber.RecordValue(linha, campoChave));
    for (const QVariant& chaveDaLinha : chaves) {
        detalhe.ImpressaoBoletoPelaTelaTituloReceber = true;
        try {
            if (!Q_Titulo_Receber.Locate(QStringLiteral("CHAVE"), chaveDaLinha))
                continue;
            if (Texto(Q_Titulo_Receber, "CHECK") != QLatin1String("1") || Texto(Q_Titulo_Receber, "QTDE_BOLETOS") == QLatin1String("0"))
                continue;
            const qint64 chave = Q_Titulo_Receber.FieldByName("CHAVE")->AsLargeInt();
            korva::titulo_receber::ApagaInconsistencias(chave);
            if (Texto(Q_Titulo_Receber, "TIPO_COBRANCA") != QLatin1String("CO")) {
                InsereInconsistencia(chave, regras::kSomenteCobranca);
                continue;
            }
            if (!Q_Titulo_Receber.FieldByName("DATA_BAIXA")->IsNull()) {
                InsereInconsistencia(chave, regras::kTituloLiquidado);
                continue;
            }
            if (detalhe.vMostrouTelaImpressaoBoleto) {
                impressao::OpcoesBoleto opcoes;
                opcoes.ImpressaoBoletoPelaTelaTituloReceber = true;
                opcoes.Empresa = Q_Titulo_Receber.FieldByName("CODIGO_EMPRESA")->AsFloat();
                impressao::ImpressaoBoletosRegistrada().ImprimeBoletoGerado(opcoes, chave, ImprimeVisualiza == QLatin1String("V"));
            } else {
                JanelaEmissaoDoLote libera;
                F_Titulo_Receber_Novo_Detalhe_Boleto = CreateForm<TF_Titulo_Receber_Novo_Detalhe_Boleto>(this);
                F_Titulo_Receber_Novo_Detalhe_Boleto->ImpressaoBoletoPelaTelaTituloReceber = true;
                F_Titulo_Receber_Novo_Detalhe_Boleto->setSequencialTitulo(chave);
                F_Titulo_Receber_Novo_Detalhe_Boleto->HabilitaDesabilitaComponentes(BoletosNovos > 0);
                F_Titulo_Receber_Novo_Detalhe_Boleto->ShowModal();
                detalhe.vMostrouTelaImpressaoBoleto = true;
            }
        } catch (const std::exception& erro) {
            // A silent abort too: the title failed, and its row says so.
            if (Q_Titulo_Receber.Active() && !Q_Titulo_Receber.IsEmpty())
                InsereInconsistencia(Q_Titulo_Receber.FieldByName("CHAVE")->AsLargeInt(), QString::fromUtf8(erro.what()));
        }
    }
    // Every title attempted starts without its old messages: those left are
    // this run's, told now rather than only in each title's "Gerado".
    QList<regras::TituloNaoAtendido> naoAtendidos;
    for (const auto& i : korva::titulo_receber::InconsistenciasDosTitulos(marcados))
        naoAtendidos.append({i.numeroTitulo, i.mensagem});
    if (!naoAtendidos.isEmpty())
        MessageDlg(regras::AvisoTitulosNaoAtendidos(naoAtendidos), mtWarning, {mbOK});
    // The report of a homologated configuration that changed, when one did:
    // an account that is not homologated has no divergence to show.
    if (detalhe.vErroHomologacao && impressao::DivergenciasHomologacaoRegistradas().ExisteDivergenciaHomologacao())
        MostraDivergenciaHomologacao();
}
