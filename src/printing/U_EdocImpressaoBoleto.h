#pragma once

#include "platform/db/Query.h"
#include "src/foundation/forms/C_Filter.h"
#include "src/printing/ComposicaoBoleto.h"
#include "src/printing/RelatorioDuplicata.h"
#include "src/printing/api/ImpressaoBoletos.h"
#include "src/printing/boleto/CobreBemX.h"
#include "src/printing/boleto/CodigoBarraBoleto.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QToolButton>
#include <QVariant>

#include <functional>
#include <map>
#include <memory>

namespace Ui {
class TF_eDocImpressaoBoleto;
}

// The boleto worker: created, configured through its public fields, asked
// for one operation and released; never shown. A run turns the titles of
// list 10 (or of the invoices of list 9) into boletos: each gets its nosso
// número, is composed, rendered to a PDF and stored with its typeable line,
// unless a stored boleto serves; at the end the run's PDFs are merged and
// opened or printed. It also carries the duplicate report of list 8, the
// laser print of the invoices' boletos (its button hidden as designed), the
// boleto e-mail and the print of the COM component's accounts.
class TF_eDocImpressaoBoleto : public TFilter {
    Q_OBJECT

public:
    using TOperacaoBoleto = korva::impressao::TOperacaoBoleto;

    explicit TF_eDocImpressaoBoleto(QObject* owner = nullptr);
    ~TF_eDocImpressaoBoleto() override;

    // Public fields set by callers.
    bool ImpressaoBoletoPelaTelaTituloReceber = false;
    int Imprimir = 1;
    int Faturamento = 0;
    double ID_SERASA_PEFIN_ITEM = 0;
    double Empresa = 0;
    void SetEnviaBoletoApenasSeNaoExistir(int Value) { EnviaBoletoApenasSeNaoExistir_ = Value; }
    int EnviaBoletoApenasSeNaoExistir() const { return EnviaBoletoApenasSeNaoExistir_; }

    // Kept per generated title for the homologation check.
    QString V_DadosAgenciaBoleto, V_PostoAgencia, V_ObservacaoBoleto;
    bool VDivergenciaHomologacao = false;
    QVariant Banco_Correspondente, conta_correspondente;
    QString sql_boleto_laser, sql_boleto_avulso;

    platform::db::Query* Q_Impressao_Boleto_Laser = nullptr;
    platform::db::Query* Q_Duplicata = nullptr;
    korva::impressao::RelatorioDuplicata* ppRpDuplicata = nullptr;
    QToolButton* b_Sair = nullptr;
    // Hidden as designed: only a caller that shows the form may show it.
    QToolButton* B_ImpressaoLaser = nullptr;

    // The COM component of the accounts that use it, made anew for each print.
    korva::boleto::cobrebemx::FabricaComponente FabricaCobreBemX;
    std::unique_ptr<korva::boleto::cobrebemx::ContaCorrente> CobreBemX;
    QString CaminhoExe;

    bool GerenciarGeracaoBoleto(TOperacaoBoleto Operacao, bool Enviar, bool SomenteLinhaDigitavel);
    bool GerarBoleto(const QString& Origem, const QString& Operacao, int OpcaoValor, const QDate& DataBase,
                     const QString& Justificativa, bool regerar, bool Enviar, bool SomenteLinhaDigitavel);

    // The title's newest stored boleto written to the private temporary
    // folder; empty when it has none or the file cannot be written.
    QString carregarBoleto(qint64 SequencialTitulo);
    bool ImprimeBoletoGerado(qint64 SequencialTitulo, bool Visualizar);
    bool ImprimeBoletosGerados(const QStringList& Boletos);
    QString NomeArquivoBoletoTitulo(qint64 SequencialTitulo) const;

    // Warns when the account's nosso-número range ran or is running out.
    void VerificaFaixaNossoNumero(const QVariant& Banco, const QVariant& SequencialConta);

    // The duplicates of list 8 in the preview; false when there are none.
    bool VisualizaDuplicatas();

    // The e-mail of a title's boleto; true when nothing was to be done.
    virtual bool GerarNotificacaoEnvioBoleto(qint64 SequencialTitulo, const QString& Caminho, bool Enviar);
    bool GerarNotificacaoEnvioBoleto(qint64 SequencialTitulo, bool Enviar)
    {
        return GerarNotificacaoEnvioBoleto(SequencialTitulo, QString(), Enviar);
    }

    // The homologation check of a generated boleto (titles-receivable road);
    // the account's homologation check by default.
    std::function<void(TF_eDocImpressaoBoleto&)> ValidaChaveHomologacaoBoleto;
    // How a range warning is shown (the window by default).
    std::function<void(const QString&)> MostraMensagemFaixa;

    void b_SairClick();
    // The boletos of the invoices of list 9 printed (Imprimir not 0) or
    // previewed one by one: nothing is stored or e-mailed.
    void B_ImpressaoLaserClick();

    // The run's parameter rows, for the homologation key.
    const korva::impressao::ParametrosBoleto& ParametrosRun() const { return parametros_; }

protected:
    void FormShow() override;

private:
    // A refusal: raised for the titles-receivable screens, else shown and aborted.
    [[noreturn]] void Recusa(const QString& mensagem);
    // Takes the title's number and warns of the range of the bank and account given.
    QString GeraNossoNumeroTitulo(qint64 SequencialTitulo, const QVariant& BancoFaixa, const QVariant& ContaFaixa);
    // The boleto's PDF, written to the private folder (its path) and kept in `pdf` for the store.
    QString GerarPDF(const korva::impressao::BoletoComposto& boleto, const korva::boleto::CodigoBarra& codigo,
                     QStringList& MensagemInstrucao, QByteArray& pdf);
    void GravaBoletoGerado(const QString& Caminho, const QByteArray& pdf, const QString& Origem, const QStringList& MensagemCompleta,
                           const korva::impressao::BoletoComposto& boleto, const QString& LinhaDigitavel,
                           const QString& Justificativa, const platform::Decimal& Valor, qint64 SequencialTitulo);
    bool ModoEmissaoVisualiza();
    // The current title's nosso número and range warning; an account of the COM
    // component prints the title there and ends the run.
    korva::impressao::AgenciaBoleto NumeraTitulo(platform::db::Query& q, qint64 seqTitulo,
                                                 const korva::impressao::ParametrosBoleto& parametros);
    // The COM component's road: configured, the title's document added, printed.
    void ImprimeBoletoCobreBemX(const korva::impressao::ParametrosBoleto& parametros);
    QString RetornaHTMLBoletoBanco(const QString& CodigoBanco);
    // A refusal with the box's own text (some boxes end in a blank).
    [[noreturn]] void Recusa(const QString& excecao, const QString& caixa);
    // The boleto component's print and preview of one boleto.
    void ImprimirBoleto(const korva::boleto::TituloBoleto& titulo, const korva::boleto::CodigoBarra& codigo);
    void VisualizarBoleto(const korva::boleto::TituloBoleto& titulo, const korva::boleto::CodigoBarra& codigo);
    korva::impressao::ContextoTitulo ContextoDoTitulo(const korva::impressao::AgenciaBoleto& agencia, int OpcaoValor);
    // A run reads an account's agency and the bank's observation once: they
    // are the same for every title of the account.
    korva::impressao::AgenciaBoleto AgenciaDaRodada(const QVariant& contaDefault, const QVariant& contaCorrespondente);
    korva::impressao::ObservacaoBanco ObservacaoDaRodada(const QVariant& banco, const QVariant& contaCorrente);
    void IniciaRodada();

    // A missing sender or recipient was already told in the e-document log;
    // cleared by each new form.
    inline static bool notificacaoAvisada_ = false;
    int EnviaBoletoApenasSeNaoExistir_ = 0;
    int ObservacaoValorAbatimento = 0;
    int ObservacaoDiasProtesto = 0;
    QString NumeroBoletoTitulo;
    qint64 Seq_Titulo = 0;
    QString Codigo_Banco;
    korva::impressao::ParametrosBoleto parametros_;
    std::map<std::pair<QString, QString>, korva::impressao::AgenciaBoleto> agenciasDaRodada_;
    std::map<std::pair<QString, QString>, korva::impressao::ObservacaoBanco> observacoesDaRodada_;
    std::unique_ptr<platform::db::Query> laser_, duplicata_;
    std::unique_ptr<korva::impressao::RelatorioDuplicata> relatorioDuplicata_;
    std::unique_ptr<Ui::TF_eDocImpressaoBoleto> ui_;
};
