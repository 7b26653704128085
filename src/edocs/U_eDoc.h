#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "src/edocs/CheckoutCartao.h"
#include "src/edocs/ClienteManager.h"
#include "src/edocs/FonteTX2NFCe.h"
#include "src/edocs/GeradorTX2CTe.h"
#include "src/edocs/GeradorTX2MDFe.h"
#include "src/edocs/EnvioCTe.h"
#include "src/edocs/FonteTX2MDFe.h"
#include "src/edocs/GeradorTX2NFe.h"
#include "src/edocs/RegrasImpressao.h"
#include "src/edocs/RegrasManager.h"
#include "src/edocs/RegrasSelecao.h"
#include "src/edocs/TiposEDoc.h"
#include "src/edocs/nfce/GeradorTX2NFCe.h"
#include "src/edocs/nfse/ServicoNFSe.h"
#include "src/edocs/nfse/GeradorRpsNFSe.h"
#include "src/edocs/sat/SAT.h"
#include "src/foundation/forms/C_Single_Form5.h"
#include "src/printing/api/ImpressaoBoletos.h"

#include <QColor>
#include <QDateTime>
#include <QTimer>

#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTextEdit;
class QWidget;
class QMenu;
class QAction;
class TF_eDocCancelamento;

namespace platform::ui {
class DBGrid;
}
namespace korva::edoc::comprovantes {
class SaidaRelatorio;
}
namespace korva::edoc::cte_impressao {
class RelatorioDacteConferencia;
}
namespace Ui {
class TF_eDoc;
}
namespace korva::edoc::desfaz {
struct PedidoDoRomaneio;
}
namespace korva {
class OrdemFiltroGrade;
}

// "Gerenciador e-Doc": the company's own e-documents, one page per family,
// the action panel with its log and the manager's status and mode. The frame
// is here; each family's handlers live in a unit of their own
// (U_eDoc_Status, U_eDoc_Contingencia, U_eDoc_Preferencias, U_eDoc_Selecao,
// U_eDoc_Acoes).
class TF_eDoc : public TF_Single_Form5 {
    Q_OBJECT

public:
    explicit TF_eDoc(QObject* owner = nullptr);
    ~TF_eDoc() override;

    // Entry routines.
    // The invoice's id, situation and its words after the window closed.
    korva::edoc::TNFe gerenciarNFe(int id_nota_fiscal);
    void gerenciarOrdemCompra(int id_ordem_compra);
    void gerenciarRomaneio();

    void exibirLog(const QString& texto, const QColor& cor);
    // The XML export of an invoice imported from the DF-e distribution (the export action calls it).
    void exportaXmlImportada();
    // Number-range voiding: the CT-e dialog on the CT-e and trip pages, none
    // on the MDF-e page, the NF-e (or NFS-e) dialog otherwise.
    void inutilizarFacade();
    // The entity code of the CT-e emitter its opener gave (0: none).
    qint64 Emitente_CTe = 0;
    void habilitaBotoes(bool Habilita, bool MantemObservacoes);
    platform::db::Query* retornaQueryDocumento();
    // The coupon's document model code (65, 55), read on the coupon
    // connection; empty when the coupon has none.
    QString retornaModeloCupom(qint64 IdCupom);

    // Manager client (window-free rules in ClienteManager).
    void ConfigurarConexaoManager(const QVariant& CNPJ);
    korva::edoc::ClienteManager& Cliente() { return cliente_; }

    // Status, modes and warnings.
    void consultarModoManager();
    void consultarStatusServicoNFe();
    void consultarStatusServicoCTe();
    void consultarStatusServicoMantendoLog();
    void consultarStatusServicoNFSe();
    QString validarStatus(const QString& retorno);
    void validarStatusCTe(const QString& Resposta);
    void validarModo(const QString& retorno);
    void alterarModoNFe(const QString& Modo);
    void alterarModoCTe(const QString& Modo);
    void atualizarStatusFacade();
    void alterarModoFacade();
    void carregarModosEmissao();
    void carregarModosCTe();
    void carregarModosNFSe();
    korva::edoc::TFormaEmissao retornaFormaEmissaoNFe();
    korva::edoc::TFormaEmissao retornaFormaEmissaoCTe();
    QString retornaMotivoContingencia();
    void carregarMotivosContingencia(const QString& Texto);
    void exibirFalhaComunicacao(bool Exibe, const QString& Mensagem);
    int verificaCertificadoVencido(const QString& Resposta);
    void VerificaVencimentoCertificado(const QString& tipo);
    void comboModoChange();
    void comboModoCloseUp();
    // A plain list while FS-DA is allowed, drawn by hand (FS-DA greyed) otherwise.
    void AplicaDesenhoModo();
    bool ListaModoDesenhada() const;

    // Contingency control and small operations.
    void HabilitarControleContingenciaEPEC(bool Habilitar);
    void TrataIndicadoresContingencia(const korva::edoc::TFormaEmissao& Forma_Emissao);
    void TimerStandByTimer();
    void TimerAtualizaStatusTimer();
    bool permiteContingenciaFSDA(const QVariant& CodigoEmpresa);
    void desabilitarItemCombo(QComboBox* Combo, int Indice, bool Desabilitar);
    bool possuiApuracaoSigSifFechada(int IdOrdemCompraGado);
    QString consultarConfiguracaoManager(const QString& TipoDocumento);
    void btnTermoCompromissoClick();
    // The financial documents of the selected invoices, or the trip
    // documents on the CT-e, trip and MDF-e pages (U_eDoc_Documentos).
    void btnDocumentosClick();
    // The load lists of the invoices marked on the romaneio page, one per line.
    QString RomaneiosDoTermo();
    // Posts EmailDestinatario and ChaveNota, encoded together, to the NF-e
    // (or NFC-e) e-mail; the reply unchecked.
    QString enviarEmailNFeNFCe(const QString& EmailDestinatario, const QString& ChaveNota, bool NFe);
    void btnContingenciaClick();
    void DBText4Click();
    void CopiarChaveAcesso1Click();

    // Printing preference.
    void carregarPreferenciasUsuario();
    void CheckUtilizaImpressaoEdocClick();
    void carregarImpressoras(const QString& Lista, const QString& Atual);
    void ComboBoxImpressorasCloseUp();
    void gravarPreferenciasUsuario();

    // NF-e send and resolve.
    platform::db::Query& selecionarNFe();
    void selecionarNotasOrdemCompra();
    // Also counts the marked re-delivery rows (V_QtdeReentradaSelecionado).
    void selecionarNotasRomaneio();
    // The grid whose marks make the selection; none on the NF-e page.
    platform::ui::DBGrid* gridAtiva();
    bool validarSelecaoNFe(const QString& Operacao);
    void btnEnviaClick();
    void btnResolveClick();
    void enviarNFeFacade();
    korva::edoc::TRetornoManager enviarLoteNFe(platform::db::Query& Lista);
    korva::edoc::TRetornoManager reenviarNFe(int IdNota, const QString& Chave);
    void resolverNFeFacade();
    korva::edoc::TRetornoManager resolverNFe(int IdNota, const QString& Chave);
    void descartarNFe(const QString& Chave);
    korva::edoc::TRetornoManager consultarSituacaoNFe(const QString& Chave, double Id);
    korva::edoc::TRetornoManager InterpretarRetornoManager(const QString& Resposta, double Id);
    korva::edoc::TRetornoManager trataRetornoManager(double Id, const QString& Chave, bool ConsultaPorChave,
                                                     const QString& Modo, const QString& Resposta);
    void aplicarSituacaoNFe(const korva::edoc::TRetornoManager& Retorno, bool ReenviaEPEC);
    void exibirRetornoManager(const korva::edoc::TRetornoManager& Retorno, const QString& Texto);
    void marcarNFeSelecionadas(const QList<int>& Ids);
    QString descricaoSituacaoNFe(const QString& Situacao);
    void setarSituacaoNFeProcessamento(int IdNota);
    // D → P for a send, refused when the invoice is no longer typed.
    void iniciarEnvioNFe(int IdNota, const QString& Numero);
    void setarSituacaoNFeDigitacao(int IdNota);
    void setarSituacaoNFeAutorizada(const korva::edoc::TRetornoManager& Retorno);
    void setarSituacaoNFeDenegada(int IdNota);
    void gravarXmlNFe(const korva::edoc::TRetornoManager& Retorno);
    void validarRegraTransportadora(int IdNota);
    void setarFormaEmissaoNFe(int IdNota, int Forma);
    void aplicarFormaEmissaoNFe(korva::edoc::TNFe& Nota);
    // Number, series and key of the list's current invoice, as the database
    // has them now, into the list and the page's document list.
    void atualizarNumeracaoNFe(platform::db::Query& Lista);
    // Where the outside integrations and carriers' notices join the send.
    void validarPreAutorizacoesSupplierPay();
    void enviarFaturamentoSupplierPay();
    void solicitarBoletosSupplierPay();
    void cancelarFaturamentoSupplierPay(int IdNota);
    void enviarViagemMonitoramento();
    void enviarRomaneioSafeTrace();
    void enviarIntegracaoTrafegus();
    // The romaneio's billing-date check, the carriers' e-mail and the
    // expedition files: also with their own work.
    void validarDataFaturamentoRomaneio();
    void EnviarEmailTransportadora(platform::db::Query& Notas);
    void enviarArquivosExpedicao(platform::db::Query& Notas);
    QString pedidoDaNotaNoRomaneio(qint64 IdNotaFiscal);
    // The printer the NF-e text names (empty: the manager's default).
    QString impressoraEdocDoTexto();
    korva::edoc::ContextoTX2NFe ContextoTX2();
    // The CT-e text builder's settings: the window's company, the CSRT, the log.
    korva::edoc::ContextoTX2CTe ContextoTX2DoCTe();
    static QString CsrtDaInstalacao();

    // Card sales of the romaneio page (the checkout comes from the wiring).
    void consultarVendasCartao();
    void capturarVendasCartao();
    korva::edoc::FabricaCheckoutCartao FabricaCheckout;
    // Boletos of the invoices under list 7 (titles of list 9).
    bool verificaHomologacaoBoletos();
    bool semTitulosEmAberto();
    // "SM" (the system's own boletos) unless the titles' account says otherwise.
    QString retornaTipoRemessaConta();
    void processarBoletos(platform::db::Query& Lista);
    // Errors are logged in red; the invoices keep their situation.
    void gerarBoletos(platform::db::Query& Lista, korva::impressao::TOperacaoBoleto Operacao);
    void gerarBoletosPlugBoleto();

    // CT-e send, resolve and situations, and the cancellation records
    // (U_eDoc_EnvioCTe; the work without the window is EnvioCTe).
    // Envia and Resolve by the page shown.
    void enviarFacade();
    void resolverFacade();
    korva::edoc::TRetornoManager consultarDocumentoPorChave(const QString& Chave, double Id);
    bool verificaSelecaoCTe(const QString& Operacao);
    void enviarCTe(platform::db::Query& Lista);
    void resolverCTe(platform::db::Query& Lista);
    korva::edoc::TRetornoManager enviarLoteCTe(platform::db::Query& Lista);
    korva::edoc::TRetornoManager resolverCTePorChave(double IdCte, const QString& Chave);
    korva::edoc::TRetornoManager consultarCTePorChave(const QString& Chave, double Id);
    void aplicarSituacaoCTe(const korva::edoc::TRetornoManager& Retorno, bool Descartar);
    void exibirRetornoCTe(const korva::edoc::TRetornoManager& Retorno);
    void descartarCTe(const QString& Chave);
    void setarSituacaoCTeProcessamento(double IdCte);
    void setarSituacaoCTeDigitacao(double IdCte);
    void marcarCTeSelecionados(platform::db::Query& Lista);
    // Records a 101/135 cancel reply; answers its status.
    QString validaRetornoCancelamentoCTe(const QString& retorno, double id_cte);
    void setarSituacaoCTeCancelado(double id_cte, const QString& chave_acesso, const QString& tipo);
    void cancelarCTeBanco(double IdCte, const QString& Data);
    void cancelarNFeBanco(qint64 IdNota, const QDateTime& Data);
    bool cteComTituloRecebido(double IdCte);
    // The CT-e of KORVA.CLAUSULA_IN key 1.
    platform::db::Query Q_CTeSelecionado;
    platform::db::Query& abrirCTeSelecionado();
    // The CT-e text builder the wiring hands (none: the send refuses).
    korva::edoc::FonteTX2CTe* FonteCTe = nullptr;
    // What the cancel dialog left (dadosCancelamento) and the last cancel message.
    QString justificativa, motivo, UltimaMensagemCancelamento;
    int reimprime = 0;
    qint64 id_recepcao_produto = 0, sequencial_pedido_destino = 0;
    bool vVariosDocumentosComLeitor = false;

    // Lookups and checks of the documents.
    qint64 retornaEmpresaNFe(int IdNota);
    QString retornaCnpjIntermediadorNFe(int IdNota);
    QString retornaIdentificacaoPerfilNFe(int IdNota);
    bool verificaGuiaRecolhimentoCompraGado(qint64 IdOrdemCompraGado, qint64 Empresa);
    qint64 retornaEmpresaCupom(qint64 IdCupom);
    qint64 retornaCategoriaCupom(qint64 IdCupom);
    QString retornaCnpjIntermediadorCategoriaPDV(qint64 Categoria);
    QString retornaIdentificacaoPerfilCategoriaPDV(qint64 Categoria);
    // 0 when the CT-e is issued by this system.
    double documentoCTeEmitidoForaSistema(qint64 IdCte);
    // From when a technical note's version applies (01/01/2021: not in force).
    QDateTime dataVigenciaNotaTecnica(const QString& CodTecnico, const QString& ModeloDocumento, const QString& Ambiente,
                                      double Versao, qint64 Empresa);
    QDateTime dataVigenciaNotaTecnicaCupom(const QString& CodTecnico, const QString& ModeloDocumento,
                                           const QString& Ambiente, double Versao, qint64 Empresa);
    QDateTime dataVigenciaNotaTecnicaMDFe(const QString& CodigoNota, double Versao, qint64 IdMdfe);
    bool notaTecnicaVigenteVersao(const QString& Nota, double Versao, qint64 IdMdfe);
    bool notaTecnicaVigente(qint64 IdMdfe);
    // "emaildestinatario=" + the billing e-mails of the party that takes the
    // service; a blank address logs three red lines.
    void adicionarEmailDestinatarioCTe(QStringList& CTe, qint64 IdCte);
    // "NORMAL" or "CONTINGENCIA" (then the environment and FS-DA are shown).
    void retornaModoCTe(QString& Modo);
    // First letter of the environment shown, "P" before any answer.
    QString AmbienteDaJanela() const;
    // Refuses with an error box and aborts; returns when the dates agree.
    void validarDataFaturamento(const QString& DataFaturamento, const QString& DataNota, qint64 Empresa);
    // Runs in the caller's transaction: commits nothing of its own.
    void atualizarUnidadesIcmsStRetido(const QString& SequencialNotaSaida);
    double retornaTipoDocumentoNFe(double IdNota);
    // Whether the invoice's order has a return-occurrence item.
    bool VerificaBO(int AID_NFe);
    // Reads the selection from its current row: warns and aborts on a
    // refusal; answers "1" when outgoing invoices are involved, else "0".
    QString verificaSelecaoCancelamento(platform::db::Query& Notas);
    // Each warns and aborts on a refusal.
    QString verificaSelecaoCancelamentoCTe(platform::db::Query& CTes);
    void verificaSelecaoReenviarEmail(platform::db::Query& Notas);
    void verificaSelecaoAutorizada(platform::db::Query& Notas);
    void verificaSelecaoFaturamento(platform::db::Query& Notas);
    void verificaSelecaoObservacoes(platform::db::Query& Notas);
    // Before NF-e printing: whether the manager prints the taxable unit.
    void configurarUnidadeTributadaManager();
    // In the caller's transaction, like the units update.
    void excluirControleICMSSTRetido(qint64 SequencialNotaSaida);

    // Coupon operations: the point of sale configures the window, then
    // drives them one coupon at a time.
    korva::edoc::TOrigemEnvio_Log fOrigemEnvioNota = korva::edoc::TOrigemEnvio_Log::oeGerenciadoreDOC;
    korva::edoc::TTipoConexao FtipoConexao = korva::edoc::TTipoConexao::tcBDE;
    // Set when the last coupon send or resolve met the manager's stand-by.
    bool exceptionStandBy = false;
    // The coupon connection handed by the caller for tcDBE (not owned).
    platform::db::Database* ConexaoCupom = nullptr;
    // Where the coupon statements run: the caller's connection for tcDBE,
    // else the shared one.
    platform::db::Database& BancoCupom();
    // The coupon text builder (U_eDoc_TextoNFCe): the coupon parameters the
    // set-up read, and the reader of the manager's NFC-e status Ambiente,
    // asked only while the environment label shows nothing.
    std::unique_ptr<korva::edoc::GeradorTX2NFCe> GeradorTX2Cupom(const korva::edoc::ParametrosTX2NFCe& Parametros,
                                                                 std::function<QString()> AmbienteStatusNFCe);
    // The same on the parameters the coupon set-up read, the Ambiente asked
    // of the manager's NFC-e status.
    std::unique_ptr<korva::edoc::GeradorTX2NFCe> GeradorTX2CupomConfigurado();

    // Coupon set-up, tape log, server date and temporary folder.
    void setarParametrosEDocNFCe(int empresa, korva::edoc::TTipoConexao tipoConexao, double Sequencial_PDV,
                                 korva::edoc::TOrigemEnvio_Log Origem_Envio_log);
    // "Gravar" stores the tape and is never shown; any other text is a line.
    void RegistrarLogNFCe(const QString& Ocorrencia, QTextEdit* mmFita, double idCupom);
    QDateTime fDataServidor();
    QDateTime ServerDate();
    // With its trailing separator.
    static QString GetNomeDiretorioTemp();
    platform::db::Query Q_NFCe, Q_Parametros_NFCe_DBE;

    // Coupon send: the text comes from Fonte.
    bool EnviarNFCe(double idCupom, QTextEdit* mmFita, const korva::edoc::TFormaEmissao& FormaEmissaoSelecionada,
                    korva::edoc::TTipoEnvioNFCe TipoEnvio, korva::edoc::FonteTX2NFCe& Fonte);
    void enviarNFCeManager(QTextEdit* mmFita, const korva::edoc::TFormaEmissao& Forma,
                           korva::edoc::TRetornoManager& Retorno, korva::edoc::TTipoEnvioNFCe TipoEnvio, double idCupom,
                           korva::edoc::FonteTX2NFCe& Fonte);
    void enviarCupomNFeManager(QTextEdit* mmFita, const korva::edoc::TFormaEmissao& Forma,
                               korva::edoc::TRetornoManager& Retorno, korva::edoc::TTipoEnvioNFCe TipoEnvio,
                               double idCupom, korva::edoc::FonteTX2NFCe& Fonte);
    korva::edoc::TRetornoManager tratarRetornoEnvioNFCe(const QString& ChaveAcesso, const QString& Retorno,
                                                        const QString& DescricaoFormaEmissao,
                                                        korva::edoc::TTipoEnvioNFCe TipoEnvio, double idCupom);
    bool validarSituacaoCupom(platform::db::Query& Cupom, const QString& Operacao,
                              const korva::edoc::TFormaEmissao& Forma);
    void atualizarDataEmissaoCupom(double idCupom);
    void GravarXMLRetornoSefaz(const QString& XMLEnvio_RetornadoSEFAZ, const QString& RetornoSEFAZ, double id_cupom);
    // Where the first print of an authorised coupon joins the send.
    void ImprimirNFe_NFCeManagerEdoc(const QString& Chave, const QString& Operacao,
                                     korva::edoc::TTipoEnvioNFCe TipoEnvio);

    // Coupon situations.
    korva::edoc::TRetornoManager interpretarConsultaNFCe(const QString& Retorno, double idCupom);
    void tratarSituacaoNFCe(const korva::edoc::TRetornoManager& Retorno, QTextEdit* mmFita,
                            korva::edoc::TTipoEnvioNFCe TipoEnvio);
    void setarSituacaoNFCeAutorizada(const korva::edoc::TRetornoManager& Retorno);
    void setarSituacaoNFCeDenegada(double idCupom);
    void setarSituacaoNFCeProcessamento(double idCupom);
    void setarSituacaoNFCeDigitacao(double idCupom);
    void setarSituacaoNFCeNaoTransmitida(double idCupom);
    QString descricaoSituacaoNFCe(const QString& Situacao);

    // Coupon resolve, resend, consult and discard (U_eDoc_ResolveNFCe).
    // The consult by key of an NF-e or NFC-e, read as a coupon consult.
    korva::edoc::TRetornoManager consultarNFePorChave(const QString& Chave, bool NFe, double Id);
    QString ResolverNFCe(double id_cupom, const QString& chave_Acesso, QTextEdit* mmFita,
                         korva::edoc::TTipoEnvioNFCe TipoEnvio);
    // Fonte builds the text when the coupon is sent again.
    bool ReenviarNFCe(double idCupom, QTextEdit* mmFita, const korva::edoc::TFormaEmissao& FormaEmissaoSelecionada,
                      const QString& UserName, korva::edoc::TTipoEnvioNFCe TipoEnvio, int docPendente,
                      korva::edoc::FonteTX2NFCe& Fonte);
    korva::edoc::TRetornoManager ConsultarNFCe(double id_Cupom, const QString& chave_Acesso, QTextEdit* mmFita,
                                               korva::edoc::TTipoEnvioNFCe TipoEnvio);
    void DescartarNFCe(double id_cupom, const QString& chave_Acesso, QTextEdit* mmFita,
                       korva::edoc::TTipoEnvioNFCe TipoEnvio);
    void TratarRejeicaoManagerNFCe(const QString& retorno, double idCupom);
    QString resolverNFCeManager(const QString& Chave, bool NFe);
    QString descartarNFCeManager(const QString& Chave, bool NFe);
    // The cancelled mark of a coupon (written in the caller's transaction).
    void setarSituacaoNFCeCancelada(const QString& DataCancelamento, const QString& Motivo, const QString& Usuario,
                                    double idCupom);

    // Coupon cancellation and number voiding (nfce/U_eDoc_CancelamentoNFCe).
    // Refuses a coupon not A with a warning; a failure shows its error box,
    // rolls back and aborts silently.
    void CancelarNFCe(double id_Cupom, const QString& chave_Acesso, const QString& Justificativa, QTextEdit* mmFita,
                      const QString& UserName, korva::edoc::TTipoEnvioNFCe TipoEnvio);
    korva::edoc::TRetornoManager InutilizarNFCe(const QString& Serie, const QString& NotaIni, const QString& NotaFin,
                                                const QString& motivo, bool MostrarExcecao,
                                                korva::edoc::TTipoEnvioNFCe TipoEnvio);
    // Whether the coupon's PDV closed its cash at or after the coupon was created.
    bool existeFechamentoCaixa(double idCupom);
    korva::edoc::TRetornoManager cancelarNFCeManager(const QString& Chave, const QString& Justificativa,
                                                     korva::edoc::TTipoEnvioNFCe TipoEnvio);
    void gravarProtocoloCancelamentoNFCe(const QString& Protocolo, double idCupom);
    QString inutilizarNFCeManager(const QString& Serie, const QString& NotaIni, const QString& NotaFin,
                                  const QString& motivo, korva::edoc::TTipoEnvioNFCe TipoEnvio);
    // A column of the NFC-e parameter row the coupon set-up read (empty when absent).
    QString ParametroCupom(const QString& Coluna);
    platform::db::Query Q_Cancelamento_NFCe;
    // Coupon printing, e-mail and XML recovery (nfce/U_eDoc_ImpressaoNFCe).
    // TipoImpressao "I" first print, "R" second copy; the reply where the
    // request has one.
    QString ImprimirNFe_NFCeManagerEdoc(const QString& ID_CUPOM, const QString& chave_acesso,
                                        korva::edoc::TTipoEnvioNFCe TipoEnvio, const QString& TipoImpressao);
    void ImprimirNFCe(const QString& chave_acesso, QTextEdit* mmFita);
    void PreviewNFCe(const QString& chave_acesso, QTextEdit* mmFita);
    void EnviarEmailNFCe(double idCupom, const QString& Emails, const QString& Chave_Acesso, QTextEdit* mmFita,
                         korva::edoc::TTipoEnvioNFCe TipoEnvio);
    void RecuperarXMLNFCe(const QString& chave_acesso, QTextEdit* mmFita, double id_Cupom,
                          korva::edoc::TTipoEnvioNFCe TipoEnvio);
    QString buscarXMLManager(const QString& Chave, bool NFe);

    // Coupon issue mode, PDV contingency and service status (U_eDoc_ModoNFCe).
    korva::edoc::TStatusNFCe ConsultarStatusNFCe(QTextEdit* mmFita);
    korva::edoc::TStatusNFCe ConsultarStatusNFe(QTextEdit* mmFita);
    korva::edoc::TStatusNFCe ValidarStatusNFCe(const QString& retorno);
    korva::edoc::TStatusNFCe ValidarStatusNFeParametros(const QString& retorno);
    QString ConsultarStatusNFeParametros();
    bool verificarManagerAtivoNFCe();
    QString ConsultaFormaEmissaoNFCE();
    QString ConsultaFormaEmissaoNFE();
    void SetarModoManagerNFCe(const QString& modo);
    void AlterarModoNFeParametros(const QString& modo);
    void AtualizarTipoEmissaoPDVs(const QString& TipoEmissao, korva::edoc::TTipoConexao TipoConexao,
                                  double Codigo_Empresa, const QString& Motivo_Contingencia,
                                  const QDateTime& Data_Contingencia);
    void InserirLogTipoEmissao(double SequencialPDV, double TipoEmissao, double IdUsuario, double CodigoEmpresa,
                               const QString& Motivo, const QString& Usuario, const QString& ContingenciaForma,
                               korva::edoc::TTipoConexao TipoConexao);
    // The company's contingency reasons of the coupon parameters.
    void CarregarMotivosContingenciaNFCe(QComboBox* Combo);
    // The company the coupon operations were set up for (its reasons).
    qint64 EmpresaCupom = 0;

    // CF-e SAT operations of a coupon (U_eDoc_SAT; the client in sat/).
    korva::edoc::TRetornoManager EnviarCFeSAT(double id_Cupom, QTextEdit* mmFita,
                                              const korva::edoc::TFormaEmissao& FormaEmissaoSelecionada,
                                              korva::edoc::TTipoEnvioNFCe TipoEnvio);
    bool ReenviarCFe(double idCupom, QTextEdit* mmFita, const korva::edoc::TFormaEmissao& FormaEmissaoSelecionada,
                     const QString& UserName, korva::edoc::TTipoEnvioNFCe TipoEnvio);
    void CancelarCFe(double id_Cupom, const QString& chave_Acesso, const QString& Justificativa, QTextEdit* mmFita,
                     const QString& UserName, korva::edoc::TTipoEnvioNFCe TipoEnvio);
    // The SAT manager's cookie values; unset: the installation's settings.
    std::optional<korva::edoc::sat::CredenciaisSAT> CredenciaisCFeSAT;
    // Two sessions on one coupon (nfce/U_eDoc_TravaCupom): the send's D -> P
    // is one update that re-checks D under the row lock (committed at once);
    // false when another session took the coupon first.
    bool iniciarEnvioCupom(qint64 idCupom);
    // Inside the cancellation's transaction: the coupon locked and still A.
    bool cupomAindaAutorizado(qint64 idCupom);
    // "A NFCe 7001" (NFe, CFe) of a refusal naming the coupon by its number.
    QString documentoDoCupom(qint64 idCupom, korva::edoc::TTipoEnvioNFCe TipoEnvio);
    // Set by a coupon send that found the coupon already taken by another session.
    bool envioCupomRecusado = false;

    platform::db::Query Q_NFeSelecionada;

    // Cargo-insurance registration (U_eDoc_AverbacaoCTe; rules in AverbacaoCTe).
    // Both "Averbar Seguro" buttons of the CT-e and trip pages.
    void btnAverbarSeguroClick();
    // Registers the listed CT-e, then the pending cancellations; errors are logged in red.
    void averbarCTe(platform::db::Query& Lista);
    // The pending cancellations under list key 1, in the CT-e selection.
    platform::db::Query& selecionarCTeAverbacaoPendente();
    // MDF-e send, resolve and situation writers (U_eDoc_EnvioMDFe). Each
    // writer commits on its own, so a failure part-way keeps the earlier ones.
    void enviarMDFe(platform::db::Query& Lista, korva::edoc::FonteTX2MDFe& Fonte);
    bool verificaSelecaoMDFe(const QString& Operacao);
    korva::edoc::TRetornoManager enviarLoteMDFe(platform::db::Query& Lista, korva::edoc::FonteTX2MDFe& Fonte);
    void resolverMDFe(platform::db::Query& Lista);
    korva::edoc::TRetornoManager resolverMDFePorChave(int IdMdfe, const QString& Chave);
    korva::edoc::TRetornoManager consultarMDFePorChave(const QString& Chave, double Id);
    korva::edoc::TRetornoManager trataRetornoMDFe(double Id, const QString& Chave, bool ConsultaPorChave,
                                                  const QString& Modo, const QString& Resposta);
    void aplicarSituacaoMDFe(const korva::edoc::TRetornoManager& Retorno, int Descartar);
    void exibirRetornoMDFe(const korva::edoc::TRetornoManager& Retorno);
    void setarFormaEmissaoMDFe(korva::edoc::TMDFe& Manifesto);
    void setarSituacaoMDFeProcessamento(int IdMdfe);
    // D → P for a send, refused when the manifest is no longer typed.
    void iniciarEnvioMDFe(int IdMdfe, const QString& Numero);
    void setarSituacaoMDFeAutorizada(const korva::edoc::TRetornoManager& Retorno);
    void setarSituacaoMDFeDenegado(int id_mdfe);
    void setarSituacaoMDFeDigitacao(int id_mdfe);
    void setarSituacaoMDFeCancelado(int id_mdfe, const QString& chave_acesso);
    void setarSituacaoMDFeEncerrado(const korva::edoc::TRetornoManager& Retorno);
    void gravarXmlMDFe(const korva::edoc::TRetornoManager& Retorno);
    QString consultarXmlCancelamentoMDFe(const QString& Chave);
    void descartarMDFe(const QString& Chave);
    // MDF-e observations, XML export and e-mail (U_eDoc_ExportaMDFe).
    void btnObservacaoMDFeClick();
    void verificaSelecaoObservacoesMDFe(platform::db::Query& Lista);
    void verificaSelecaoExportaXMLMDFe(platform::db::Query& Lista);
    void exportarXmlMDFe(const QString& Chave, const QString& Pasta);
    void verificaSelecaoReenviarEmailMDFe(platform::db::Query& Lista);
    void gerenciaReenvioEmailsMDFe(platform::db::Query& Lista);
    void enviarEmailMDFe(const QString& Chave, int IdMdfe, const QString& Numero);
    platform::db::Query Q_MDFeEmail;
    // XML export and e-mail resend of the pages (U_eDoc_EmailExportacao).
    void exportarXmlFacade();
    void gerenciaExportacao(platform::db::Query& Lista, const QString& Caminho);
    // Reads the selection from its current row: warns and aborts on a refusal.
    void verificaSelecaoExportaXml(platform::db::Query& Notas);
    // Writes Pasta/Chave.xml (the NFS-e page: Pasta/number.xml); errors box and raise.
    void exportarXmlNFe(const QString& Chave, const QString& Pasta, double IdNota);
    // The resend; on the romaneio page then the carriers' notices and the expedition files.
    void btnReenviaClick();
    void reenviarEmailFacade();
    void gerenciaReenvioemails(platform::db::Query& Notas);
    void gerenciaReenvioEmailsCte(platform::db::Query& CTes);
    // One request per invoicing address; an error ends this document's mails only.
    void enviarEmailNFe(const QString& Chave, const QString& NomeDestinatario, const QString& Numero,
                        double IdEntidade);
    void enviarEmailCTe(const QString& Chave, const QString& NomeDestinatario, const QString& Numero,
                        double IdEntidade);
    void AbreEmailsDaEntidade(double IdEntidade);
    void enviarEmailDocumento(bool CTe, const QString& Chave, const QString& NomeDestinatario, const QString& Numero,
                              double IdEntidade);
    platform::db::Query& SelecaoDaPaginaExportada();
    platform::db::Query Q_email;

    // NFS-e page (nfse/U_eDoc_NFSe.cpp; the talk with the manager in
    // nfse/ServicoNFSe): the invoices of a KORVA.CLAUSULA_IN list, sent as
    // one batch, resolved and e-mailed from the rows marked on the grid.
    void gerenciarNFSe(int id_nota_fiscal);
    bool abaNFSeAtiva();
    platform::db::Query& selecionarNFeMarcadas();
    void enviarNFSe(platform::db::Query& Lista);
    void resolverNFSe(platform::db::Query& Lista);
    void loteNFSe(const QString& Acao, platform::db::Query& Lista,
                  const std::function<void(QList<korva::edoc::nfse::NotaNFSe>)>& Passo);
    // E-mail again of the marked NFS-e (U_eDoc_EmailNFSe).
    void gerenciaReenvioemailsNFSe();
    // Warns and aborts when a row from the current one is not A or C, or there is none.
    void verificaSelecaoReenviarEmailNFSe(platform::db::Query& Lista);
    // The RPS text of one invoice (GeraRpsNFSe unless a test hands its own).
    std::function<QStringList(korva::edoc::nfse::NotaNFSe& Nota)> GerarRpsNFSe;
    // What the RPS builder knows of the batch: the company and the printer chosen.
    korva::edoc::nfse::ContextoRpsNFSe contextoRpsNFSe();

    // Selection.
    void b_SelecionarTodosClick();
    void b_DesmarcarTodosClick();
    void b_InverterSelecaoClick();

    // Window state used across the families.
    QString vIdentificador;
    bool FSemControle = false;
    bool utilizaSistemaMonitoramento = false;
    bool utilizaIntegracaoSafeTrace = false;
    bool V_ValidaSigSifApuracaoFechamentoAbate = false;
    bool V_ExistGuiaRecolhimento = false;
    bool vPermiteContigenciaFSDA = true;
    int vParametroDataFaturamento = 0;
    int V_QtdeReentradaSelecionado = 0;
    // The load list of the romaneio page's first row.
    int v_sequencial_romaneio_selecionado = 0;
    int vCodigoEmpresa = 0;
    QString vDataFaturamento;
    QVariant vIdEntidadePreferencias;
    // The preference row being edited (written when the window closes).
    struct PreferenciaUsuario {
        bool existe = false;
        QVariant id;
        int utiliza_impressao_edoc = 0;
        QString impressora;
    } Preferencia;

    platform::db::Query Q_NFe, Q_Cte, Q_NFSe, Q_Romaneio, Q_OrdemCompra, Q_Viagem, Q_MDFe, Q_NotasDestinadas;
    platform::db::Query Q_Parametros, Q_ParametrosVendas, Q_UsuarioPreferencias;
    platform::db::DataSource DS_NFe, DS_Cte, DS_NFSe, DS_Romaneio, DS_OrdemCompra, DS_Viagem, DS_MDFe,
        DS_NotasDestinadas;

    QTimer TimerAtualizaStatus;
    QTimer TimerStandBy;

    // Controls (the .ui's names).
    QTabWidget* PageControl1 = nullptr;
    QWidget *TabSheetNFe = nullptr, *TabSheetCTe = nullptr, *TabSheetNFSe = nullptr, *TabSheetRomaneio = nullptr,
            *TabSheetOrdemCompra = nullptr, *TabSheetViagem = nullptr, *TabSheetMDFe = nullptr,
            *TabSheetDFe = nullptr;
    platform::ui::DBGrid *GridNFe = nullptr, *GridCTe = nullptr, *GridNFSe = nullptr, *GridRomaneio = nullptr,
                         *GridOrdemCompra = nullptr, *GridViagem = nullptr, *GridMDFe = nullptr, *GridDFe = nullptr;
    // The romaneio and purchase-order grids' order and filters (owned by their grids).
    korva::OrdemFiltroGrade *OrdemRomaneio = nullptr, *OrdemOrdemCompra = nullptr;
    QLabel *DBText4 = nullptr, *DBText18 = nullptr, *lblProtocolo = nullptr, *lblLinhaDigitavel = nullptr;
    QGroupBox* GroupBoxCancelamento = nullptr;
    QLabel* lblProtocoloCancelamento = nullptr;
    QFrame* Panel1 = nullptr;
    QFrame* Panel4 = nullptr;
    QFrame* Pnl_Impressao = nullptr;
    QFrame* pnlVerificaCertificado = nullptr;
    QFrame* pnlAlerta = nullptr;
    QFrame* pnlStatusComunicacaoManager = nullptr;
    QPlainTextEdit* MemoMensagemFalhaComunicacao = nullptr;
    QLabel *lblInfoCertificado = nullptr, *lblInfoDataCertificado = nullptr, *lblTextoDocumentosPendentes = nullptr;
    QLabel *LblDanfeDacte = nullptr, *lblOperacoes = nullptr, *lblExtras = nullptr;
    QPushButton *btnEnvia = nullptr, *btnResolve = nullptr, *btnCancela = nullptr, *btnImprime = nullptr,
                *btnPreview = nullptr, *btnReenvia = nullptr, *btnExporta = nullptr, *btnInutiliza = nullptr,
                *btnDocumentos = nullptr, *BtnCertificados = nullptr, *btnComprovantes = nullptr,
                *btnEncerra = nullptr, *btnMonitoramento = nullptr, *btnTermoCompromisso = nullptr,
                *btnObservacoesCompraGado = nullptr, *btnObservacoesRomaneio = nullptr,
                *btnExportaRomaneio = nullptr, *btnContingencia = nullptr;
    QPushButton *b_SelecionarTodos = nullptr, *b_DesmarcarTodos = nullptr, *b_InverterSelecao = nullptr;
    QPushButton *BtnImprimeFormulario = nullptr, *BtnCancelaFormulario = nullptr;
    // The print panel's own receipt and documents buttons: Panel1 is hidden without NF-e.
    QPushButton *btnComprovantePy = nullptr, *btnDocumentosPy = nullptr;
    QGroupBox* GroupBoxProgresso = nullptr;
    QTextEdit* RichProgresso = nullptr;
    QGroupBox* GroupBoxEdoc = nullptr;
    QLabel *lblAmbiente = nullptr, *lblSefaz = nullptr, *lblScan = nullptr;
    QComboBox* comboModo = nullptr;
    QPushButton* btnAtualizaStatus = nullptr;
    QGroupBox* GroupBoxMotivoContingencia = nullptr;
    QComboBox* ComboBoxMotivoContingencia = nullptr;
    QCheckBox* CheckUtilizaImpressaoEdoc = nullptr;
    QComboBox* ComboBoxImpressoras = nullptr;
    QMenu* ppChaveAcesso = nullptr;
    QAction* CopiarChaveAcesso1 = nullptr;


    // CT-e and trip pages (U_eDoc_CTe).
    void gerenciarCTe();
    void gerenciarViagem();
    bool abaCTeAtiva();
    platform::db::Query& selecionarCTe();
    void marcarSelecaoCTeAvulso();
    void marcarSelecaoViagem();
    void PageControl1Change();
    void configurarAba();
    void Q_RomaneioAfterScroll();
    void verificaViagemRomaneio(int SequencialRomaneio);
    void habilitaEdoc_Nfe_Cte(int sequencial_romaneio);
    void btnObservacoesViagemClick();
    void btnDesfazerFaturamentoCTeClick();
    void desfazerFaturamentoCTe(double IdViagem, double IdCte);
    // Writes Pasta/Chave.xml; a key that could leave the folder is refused.
    void exportarXmlCTe(const QString& Chave, const QString& Pasta);
    // Each warns and aborts on a refusal; read from the list's current row.
    void verificaSelecaoExportaXMLCTe(platform::db::Query& CTes);
    void verificaSelecaoReenviarEmailCTe(platform::db::Query& CTes);
    // CT-e checks (U_eDoc_VerificacoesCTe): each failure is a log line.
    bool validarTagsCTe(const QString& numero, double id_cte);
    bool validarUF(const QString& uf);
    bool verificarSefazParalisado(const QString& resposta);
    QString extrairXmlEventoCTe(const QString& texto);
    void cxGridDBTViagemSelPropertiesEditValueChanged();
    void cxGridDBTCTeAvulsoSelPropertiesEditValueChanged();
    // After the documents dialog: the incoming invoices of the freight letters.
    void geraNotaEntradaCartaFrete();

    platform::db::Query Q_VerificaFat_NFe_CTe, Q_TagsCTeVeiculos, Q_TagsCTe, Q_CartaFrete,
        Q_CartaFreteImpressa;
    // The trip of the chosen romaneio and the romaneio that has it (kept
    // when scrolling to a romaneio without trips).
    double v_id_viagem_romaneio = 0;
    int v_sequencial_romaneio_viagem = 0;
    QPushButton *btnObservacoesViagem = nullptr, *btnDesfazerFaturamentoCTe = nullptr, *btnAverbarSeguro = nullptr,
                *btnAverbarSeguroManual = nullptr;
    // MDF-e page: its list under key 16, the selection under key 1, the
    // tab's emission form and the manager's MDF-e status (U_eDoc_PaginaMDFe).
    void gerenciarMDFe();
    bool abaMDFeAtiva();
    platform::db::Query& selecionarMDFe();
    void marcarMDFe(int Marca);
    void inverterSelecaoMDFe();
    void marcarMDFeSelecionados(platform::db::Query& Lista);
    korva::edoc::TFormaEmissao retornaFormaEmissaoMDFe();
    void carregarModosMDFe();
    // Only while "Atualiza" is enabled; a failure is raised with its text.
    void consultarStatusServicoMDFe();
    void validarStatusMDFe(const QString& Resposta);
    void Q_MDFeAfterOpen();
    // The MDF-e tab chosen beside a romaneio or trip: its list again, the
    // manager of its issuer and its status.
    void configurarAbaMDFe();
    // Trip, romaneio and MDF-e helpers (U_eDoc_ViagemMDFe).
    void verificaDocumentosViagem(int SequencialRomaneio, double IdViagem);
    void habilitaEdocViagem(int sequencial_romaneio, double id_cte_viagem);
    void Q_ViagemAfterScroll();
    // True when a manifest neither typed nor cancelled carries the document.
    bool documentoEmMDFeAtivo(double IdCte, double IdNotaFiscal);
    // Shows its error box and the status instead of failing.
    void alterarModoMDFe(const QString& Modo);
    bool retornaEmpresaModeloMDFe(double IdMdfe, double& Empresa, QString& Modelo);
    bool romaneioPossuiItemLote(double SequencialRomaneio);
    QString retornaImpressoraEdoc();
    void btnExportaRomaneioExcelClick();
    platform::db::Query Q_MDFeSelecionado, Q_VerificaFatVia_MDFe, Q_MDFeRomaneioViagem, Q_MDFeDocumentos;
    // The trip whose manifests were looked up last.
    int v_sequencial_viagem_selecionada = 0;

    // Cancel by the page shown (U_eDoc_Cancelamento).
    void cancelarFacade();
    // The NF-e, NFS-e and CT-e cancellation core (U_eDoc_CancelamentoNFe; its
    // rules in RegrasCancelamento) and the facade's steps by family.
    void btnCancelaClick();
    void gerenciaCancelamento(platform::db::Query& Lista);
    void gerenciaCancelamentoCTe(platform::db::Query& Lista);
    void dadosCancelamento(const QString& Justificativa, const QString& Motivo, int Reimprime,
                           qint64 IdRecepcaoProduto, qint64 SequencialPedidoDestino, bool CancelamentoNota);
    void cancelarNFe(const QString& Chave, double IdNota);
    // A → P for a cancellation, under the row's lock; false when the invoice
    // is no longer authorised (another clerk cancelled it meanwhile).
    bool iniciarCancelamentoNFe(qint64 IdNota);
    void cancelarCTe(double IdCte);
    korva::edoc::TRetornoManager validaRetornoCancelamento(const QString& retorno, const QString& chave_acesso,
                                                           double id_nota);
    // CancelaNoBanco false when the caller's transaction already ran the
    // database cancellation (it must run once).
    void setarSituacaoNFeCancelada(const QString& chave_acesso, const QString& numero_protocolo_cancelamento,
                                   const QString& data_cancelamento, double id_nota_fiscal, bool CancelaNoBanco = true);
    void consultarXmlCancelamentoDestinatario(const QString& Chave, QString& Xml);
    // The dialog confirmed the cancellation; the reprint type it is handed.
    bool cancelamento_nota = false;
    QString TipoReimpressao = QStringLiteral("0");
    // The dialog while the facade has it open (owned by the facade).
    TF_eDocCancelamento* F_eDocCancelamento = nullptr;
    platform::db::Query Q_cancelamento, Q_CancelamentoCTe;
    // The MDF-e events: cancel, close, driver (U_eDoc_EventosMDFe).
    QString verificaSelecaoCancelamentoMDFe(platform::db::Query& Lista);
    void gerenciaCancelamentoMDFe(platform::db::Query& Lista);
    void encerrarFacade();
    void cancelarMDFe(int IdMdfe);
    // Records a 135 reply in the caller's transaction; any other code raises its message.
    void validaRetornoCancelamentoMDFe(const QString& retorno, QString& codigo, int id_mdfe);
    void gerenciaEncerramentoMDFe(platform::db::Query& Lista);
    void encerrarMDFe(int IdMdfe);
    void btnInserirCondutorClick();
    void incluirCondutorMDFe();
    // The chosen employee's code; Null when the search was left.
    QVariant pesquisarCondutorMDFe();
    void gravarCondutorMDFe(platform::db::Query& Condutor, int IdMdfe);
    // Whether the cancel dialog of the manifests was confirmed, and its justification.
    bool cancelamentoMDFeConfirmado = false;
    QString justificativaCancelamentoMDFe;
    platform::db::Query Q_CancelamentoMDFe, Q_EncerramentoMDFe, Q_DadosCondutorMDFe;
    // Shown and enabled with Encerra, so only on the MDF-e page.
    QPushButton* btnInserirCondutor = nullptr;
    // The observation actions of each page (U_eDoc_Observacoes).
    void observacoes();
    // The observation dialog's query: the first selected document's text by
    // kind (the ids of the other kinds left empty), and its dialog.
    platform::db::Query Q_Observacoes;
    platform::db::DataSource DS_Observacoes;
    void abrirObservacoes(const QVariant& IdNotaFiscal, const QVariant& IdCte, const QVariant& IdMdfe);
    void mostrarObservacoes();
    // "Observações" of the MDF-e page.
    QPushButton* btnObservacaoMDFe = nullptr;
    // Trip monitoring of the selected invoices' load lists (U_eDoc_Integracoes).
    void cancelarViagemMonitoramento();
    // "Monitoramento": the trips of the selected invoices' load lists, when confirmed.
    void BtnMonitoramentoClick();
    // The reclassification notice of a load list whose billing was undone
    // (AOperacao "D"), when it has batches and the webhook has the resource.
    void enviarReclassificacaoRomaneio(const QString& AId_Reclassificacao, const QString& AOperacao);
    // The pre-printed panel (U_eDoc_ImpressaoFormulario): the selected invoices
    // in typing printed on their category's layout and set printed ('A'); a
    // printed invoice cancelled in the database only.
    void cancelarNotaImpressa(qint64 IdNotaFiscal);
    void btnImprimeNotaClick();
    void imprimirNotasFormulario(platform::db::Query& Lista);
    bool verificaSelecaoImpressao();
    void AtribuiPropriedadesImpressora();
    // The user's stored preference printer, trimmed; empty: the layouts' printer.
    QString ImpressoraDaPreferencia();
    void setarSituacaoNotaImpressa(qint64 IdNota, const QString& Numero = QString());
    void voltarNotaDigitacao(qint64 IdNota);
    bool notaImpressaTravada(qint64 IdNotaFiscal);
    // pImprime: 0 "Integral", 1 "Formulário" (the reprint asked of the dialog).
    void cancelarImpressao(int pImprime);
    void habilitaControlesImpressao(bool habilitar, bool habilitarCasoException);
    QPushButton* BtnCancelaIntegral = nullptr;
    // Billing undo of the romaneio page's marked orders (U_eDoc_DesfazFaturamento).
    void btnDesfazerClick();
    // One order in its own transaction (joined when one is open).
    void desfazerFaturamentoPedido(const korva::edoc::desfaz::PedidoDoRomaneio& Pedido);
    // The reclassification of a load list whose billing is undone (operation
    // "D"): enviarReclassificacaoRomaneio unless a test hands its own.
    std::function<void(qint64 SequencialRomaneio, const QString& Operacao)> ReclassificacaoRomaneio;
    QPushButton* btnDesfazer = nullptr;
    // The boleto web service's queries (U_eDoc_BoletosWS): the invoices of the
    // romaneio page's load lists, the titles of the NF-e page's invoice, the
    // boleto data (its designed text kept in FSQLPlugBoleto), the bank's
    // observation of the current title and the titles of list 12.
    platform::db::Query Q_NotasPlugBoleto, Q_NotaSaidaPlugBoleto, Q_ParametrosPlugBoleto, Q_Obs_Bancos,
        Q_SolicitaPlugBoleto;
    QString FSQLPlugBoleto;

    // Delivery receipts and stub list (U_eDoc_Comprovantes), certificates
    // (U_eDoc_Documentos). The reports go to SaidaComprovantes (none: the
    // preview or the default printer).
    void btnComprovanteClick();
    void imprimeComprovante(int linhas, bool Visualiza);
    void imprimeRelacaoCanhotos(bool Visualiza);
    qint16 geraDocSemValidadeFiscal(int IdNota);
    void BtnCertificadosClick();
    korva::edoc::comprovantes::SaidaRelatorio* SaidaComprovantes = nullptr;
    // SaidaComprovantes, or the preview/printer of an installation.
    korva::edoc::comprovantes::SaidaRelatorio& SaidaDosRelatorios() const;
    // NF-e conference copy (U_eDoc_Conferencia): the invoices already under
    // key 5 of KORVA.CLAUSULA_IN, previewed or printed through
    // SaidaConferencia (none: the preview or the default printer); false
    // when no invoice of the key could be laid out.
    bool imprimeConferencia(bool Visualiza);
    korva::edoc::comprovantes::SaidaRelatorio* SaidaConferencia = nullptr;
    // The duplicate statement chosen for the last documents run.
    QString sql_impressao_duplicata;
    // Freight letters of the selected CT-e (U_eDoc_CartaFrete): printed or
    // previewed through SaidaComprovantes; the "Sem Valor" marks stay until
    // the next reprint.
    void imprimeCartaFrete(bool p_imprimir);
    bool cartaFreteSemValor_ = false;
    // DACTE conference (U_eDoc_ConferenciaCTe): the CT-e under key 5 (key 25
    // for the manual CT-e) previewed through SaidaComprovantes. Each header
    // printed adds 1 to the page counter ("1/" + counter); the CT-e preview
    // sets it to 0 (zeraPaginaDacte) before its reports run. The two layouts
    // live as long as the window, so each loads the logo once.
    void conferenciaCTe(bool Manual);
    void zeraPaginaDacte() { paginaDacte_ = 0; }
    int paginaDacte_ = 0;
    std::shared_ptr<korva::edoc::cte_impressao::RelatorioDacteConferencia> dacteConferencia_, dacteManual_;
    // Fuel-supply orders of the selected CT-e's trips (U_eDoc_AbastecimentoViagem).
    void previewAbastecimentoViagem(bool p_imprimir);

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(platform::ui::CloseAction& action) override;

private:
    bool ImportadaDoCaller();
    void MostraSomente(QWidget* Pagina);
    void AbreParametros(const QVariant& CodigoEmpresa);
    void AbreParametrosVendas(const QVariant& CodigoEmpresa);
    int UtilizaNfe();
    void LigaAcoes();
    void MostraNFe();
    void DefineSelecao(int Valor, bool Inverte);
    bool PaginaVisivel(QWidget* Pagina) const;
    bool AbaCTeVisivel();
    std::vector<korva::edoc::NotaSelecionada> LeSelecao(platform::db::Query& Notas, bool DoInicio);
    void AbreVendasCartao(platform::db::Query& Query);
    std::unique_ptr<korva::edoc::CheckoutCartao> CriaCheckout();
    QList<int> IdsSelecionados();
    platform::db::Query& ReabreCTeSelecionado();
    platform::db::Query& SelecaoCTeAverbacao();
    void RemarcaCTeAverbacao(platform::db::Query& Lista);
    korva::edoc::EnvioCTe EnvioDeCTe();
    // Q_NFeSelecionada over the invoices of key 1.
    platform::db::Query& reabrirNFeSelecionada();
    // The NFS-e page's query, grid and the manager's exchanges bound to the window's writers.
    void PreparaPaginaNFSe();
    korva::edoc::nfse::ServicoNFSe ServicoDeNFSe();
    korva::edoc::nfse::AcoesNFSe AcoesDeNFSe(platform::db::Query& Lista);
    // Typing to processing for a send, under the row's lock (refused when another clerk sent it).
    void iniciarEnvioNFSe(int IdNota, const QString& Numero);

    // The CT-e and trip pages' queries, grids and buttons.
    void PreparaPaginasCTe();
    void LigaAcoesCTe();
    // Key 1 gets the CampoId of every ticked row the grid shows.
    void MarcaSelecaoDaGrade(platform::db::Query& Pagina, const char* CampoId = "ID_CTE");
    void SelecaoDaGradeMudou(platform::db::Query& Pagina);
    // The page's CT-e query again, with the listed CT-e marked.
    void RemarcaSelecaoCTe(platform::db::Query& Pagina, const QList<double>& Ids);
    platform::db::Query& PaginaCTeAtiva();
    bool mudandoPaginaPeloCodigo_ = false;
    // The MDF-e page's queries, grid and buttons.
    void PreparaPaginaMDFe();
    // The MDF-e events' queries and the driver button (U_eDoc_EventosMDFe).
    void PreparaEventosMDFe();
    void LigaObservacoes();
    // The MDF-e page's actions on its selection (U_eDoc_AcoesMDFe.cpp).
    korva::edoc::ContextoTX2MDFe ContextoTX2DoMDFe();
    void btnEnviaMDFeClick();
    void btnResolveMDFeClick();
    void reenviarEmailFacadeMDFe();
    void previewFacadeMDFe();
    // Imprime and Preview of every page (U_eDoc_Impressao.cpp).
    void imprimeFacade();
    void previewFacade();
    void previewNFe();
    void previewNFSe();
    void previewNotas(bool NFSe);
    void previewCTe();
    korva::edoc::AmbienteImpressao AmbienteDaImpressao();
    void imprimeImportada(bool Visualizar);
    // The selected invoices; ImprimePdf gets the first one's company setting.
    QList<korva::edoc::DocumentoParaImpressao> NFeParaImpressao(int* ImprimePdf);
    QList<korva::edoc::DocumentoParaImpressao> CTeParaImpressao();
    // The conference copies of KORVA.CLAUSULA_IN key 5 (key 25 for the manual
    // CT-e), headed by Cabecalho, on the printer or on the screen.
    void conferenciaNFe(const QStringList& Cabecalho, bool NaImpressora);
    void conferenciaNFSe();
    // Key 5 holds an invoice the conference copy reads (NFS-e: and the
    // situation of its first row).
    bool temConferenciaNFe();
    bool temConferenciaNFSe(QString* Situacao);
    void LigaDesfazFaturamento();
    void PreparaConsultasPlugBoleto();
    void reabrirNotasPlugBoleto();
    void reabrirParametrosPlugBoleto();
    void fecharConsultasPlugBoleto();
    // A failure is rolled back and logged in red with the title; the run goes on.
    void gerarNossoNumeroTitulo(qint64 SequencialTituloReceber, const QString& NumeroTitulo);
    void solicitarImpressaoBoletosPlugBoleto();
    std::unique_ptr<Ui::TF_eDoc> ui_;
    korva::edoc::ClienteManager cliente_;
    int comboTag_ = 0;
    // A send or resolve is running (a second click is refused).
    bool acaoEmCurso_ = false;
    struct EmAndamento {
        explicit EmAndamento(bool& Marca) : marca(Marca) { marca = true; }
        ~EmAndamento() { marca = false; }
        EmAndamento(const EmAndamento&) = delete;
        EmAndamento& operator=(const EmAndamento&) = delete;
        bool& marca;
    };
};

extern TF_eDoc* F_eDoc;
