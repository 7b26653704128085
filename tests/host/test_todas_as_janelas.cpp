// Every window class of the libraries and of the host's window plugin fits a
// 1366×768 screen, also those a clerk reaches only from another window (the
// title's payment modality, the item's sub-dialogs, the look-ups and filters).
// Each class is created on the demo rows as its caller creates it, and the
// least size its layout allows is measured before it is shown; the windows
// the entry points open are measured shown in test_janelas_na_tela.
#include "platform/ui/Form.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/settlement/RelatoriosIdentificacaoCredito.h"

#include <QCheckBox>
#include <set>
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/frame/host_windows/JanelaPontoVenda.h"
#include "src/frame/LibraryFrame.h"
#include "tests/host/LinhasDemo.h"
#include "platform/ui/testing/ScriptedDialogs.h"

#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include "tests/support/TestDatabase.h"

#include "src/bankfiles/remessa/U_Relatorio_Log_Remessa_Pagfor.h"
#include "src/edocs/U_eDoc.h"
#include "src/edocs/U_Inutilizacao_eDoc.h"
#include "src/edocs/nfetxt/U_NFe.h"
#include "src/edocs/nfetxt/U_NFe_Msg.h"
#include "src/edocs/U_eDocCancelamento.h"
#include "src/edocs/U_eDocContingenciaEPEC.h"
#include "src/edocs/cte_impressao/U_ReimpressaoCartaFrete.h"
#include "src/edocs/U_eDocObservacao.h"
#include "src/edocs/nfse/GravadorChaveNFSeOdbc.h"
#include "src/edocs/nfse/U_eDocSetaChaveNFSe.h"
#include "src/edocs/U_eDoc_Impressao_Comprovantes.h"
#include "src/foundation/forms/C_Consult_Form5.h"
#include "src/foundation/forms/C_Consult_Form.h"
#include "src/foundation/forms/C_DetailGrid2.h"
#include "src/foundation/forms/C_DetailGrid5.h"
#include "src/foundation/forms/C_EntryGrid2.h"
#include "src/foundation/forms/C_EntryGrid5.h"
#include "src/foundation/forms/C_Filter.h"
#include "src/foundation/forms/C_Filter5.h"
#include "src/foundation/forms/C_FiltroGlobal.h"
#include "src/foundation/forms/C_FiltroGlobal2.h"
#include "src/foundation/forms/C_Global_Form.h"
#include "src/foundation/forms/C_Global_Form5.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "src/foundation/forms/C_PesquisaGlobal2.h"
#include "src/foundation/forms/C_PesquisaGlobal5.h"
#include "src/foundation/forms/C_PesquisaGlobal5Report.h"
#include "src/foundation/forms/C_Print_Form.h"
#include "src/foundation/forms/C_Print_Form5.h"
#include "src/foundation/forms/C_Single_Form.h"
#include "src/foundation/forms/C_Single_Form5.h"
#include "src/foundation/forms/U_Erro.h"
#include "src/foundation/forms/U_Login_Confirmacao.h"
#include "src/foundation/forms/U_Preview.h"
#include "src/foundation/forms/U_ProcessarContabilizacaoInconsistencia.h"
#include "src/invoice_entry/U_Nota_Entrada.h"
#include "src/printing/formularios_entrada/U_Nota_Entrada_Impressao.h"
#include "src/printing/formularios_entrada/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "src/printing/formularios_entrada/U_Rel_Nota_Entrada_Unica.h"
#include "src/foundation/forms/U_RelatorioExportar.h"
#include "src/integrations/notificacoes/U_Notify.h"
#include "src/integrations/trips/U_IntegracaoMonitoramentoViagens.h"
#include "src/integrations/shipping/U_ExportacaoProdutosExpedidos.h"
#include "src/invoice_entry/U_Consulta_Divergencia_Baixar.h"
#include "src/invoice_entry/U_Consulta_Divergencia_Detalhe_Novo.h"
#include "src/invoice_entry/U_HistoricoManifesto.h"
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Anexos_Novo.h"
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Custo_Novo.h"
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Historico_Equipamento_Novo.h"
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Novo.h"
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_OC_Novo.h"
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Ordem_Novo.h"
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Outra_Tributacao_Novo.h"
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Titulo_Adiantamento.h"
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Titulos_Compensacao.h"
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Tributacao_Novo.h"
#include "src/invoice_entry/U_Nota_Entrada_ExportarXml.h"
#include "src/invoice_entry/U_Nota_Entrada_Frete_Novo.h"
#include "src/invoice_entry/U_Nota_Entrada.h"
#include "src/invoice_entry/U_Nota_Entrada_Novo.h"
#include "src/invoice_entry/U_Nota_Entrada_Detalhe.h"
#include "src/invoice_entry/U_Nota_entrada_Detalhe_Documento_Referenciados_Novo.h"
#include "src/invoice_entry/U_Notas_Destinadas_Mde.h"
#include "src/invoice_items/U_MsgRegraNaoLocalizada.h"
#include "src/invoice_items/U_NotaEntradaDetalheItemAdicao_Novo.h"
#include "src/invoice_items/U_Nota_Entrada_Detalhe_Item_Despesa.h"
#include "src/invoice_items/U_Nota_Entrada_Detalhe_Item_Despesa_Novo.h"
#include "src/invoice_items/U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe.h"
#include "src/invoice_items/U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo.h"
#include "src/invoice_items/U_Nota_Entrada_Detalhe_Item_Processos.h"
#include "src/invoice_items/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "src/payables/U_Banco.h"
#include "src/settlement/U_Identificacao_Credito.h"
#include "src/settlement/U_Rel_Identificacao_credito.h"
#include "src/payables/U_Banco_Detalhe.h"
#include "src/payables/U_Banco_Detalhe_Extrato_Bancario.h"
#include "src/payables/U_Config_Boleto.h"
#include "src/foundation/forms/U_ConfiguraLeitor.h"
#include "src/payables/U_Copia_Config_Boleto.h"
#include "src/payables/U_Detalhe_Banco_Cheque.h"
#include "src/payables/U_GerarParcelasContasPagar.h"
#include "src/receivables/U_GerarParcelasContasReceber.h"
#include "src/receivables/U_Instrucao_Titulo.h"
#include "src/receivables/U_Instrucao_Titulo_Detalhe.h"
#include "src/receivables/U_Titulo_Receber_Novo_Detalhe_Instrucao.h"
#include "src/receivables/U_Titulo_Receber_Novo_Observacao_Instrucao.h"
#include "src/payments/cheques/C_Detail_Grid.h"
#include "src/payments/cheques/U_Impressao_Cheque_Travisol_Numero.h"
#include "src/payments/cheques/U_Impressao_Cheque_Travisol.h"
#include "src/payments/cheques/U_Impressao_Cheque_Adiciona_Travisol.h"
#include "src/payments/cheques/U_Relatorio_Recibo.h"
#include "src/settlement/OrigemLiquidacao.h"
#include "src/settlement/U_Liquidacao_Titulo_Autenticacao.h"
#include "src/settlement/U_Liquidacao_Titulo_Caixa.h"
#include "src/settlement/U_Liquidacao_Titulo_Detalhe.h"
#include "src/settlement/U_Reabertura_Caixa.h"
#include "src/settlement/U_Liquidacao_Titulo_Detalhe_Cheque.h"
#include "src/settlement/U_Liquidacao_Titulo_Seleciona_Titulo.h"
#include "src/settlement/U_Liquidacao_Titulo.h"
#include "src/settlement/U_Cancelamento_Liquidacao_Titulo.h"
#include "src/settlement/U_Cancelamento_DetalhesLiquidacao.h"
#include "src/receivables/U_DevolucaoExportacaoProdutosManual.h"
#include "src/receivables/U_AprovacaoTituloPagarDetalhe.h"
#include "src/receivables/U_DevolucaoDigitacaoPedido.h"
#include "src/settlement/U_Liquidacao_Titulo_Detalhe_Conversao.h"
#include "src/settlement/U_Liquidacao_Titulo_Modifica.h"
#include "src/settlement/U_AdicionarTituloPagar.h"
#include "src/settlement/U_Identificacao_Credito_Detalhe.h"
#include "src/settlement/U_Identificacao_Credito_Detalhe_Devolucao.h"
#include "src/settlement/U_DataMovimentoCheque.h"
#include "src/settlement/U_Identificacao_Credito_Cheque.h"
#include "src/settlement/U_Identificacao_Credito_Titulo.h"
#include "src/settlement/U_Identificacao_Credito_Por_Titulo.h"
#include "src/settlement/U_Identificacao_Credito_Por_Titulo_Detalhe.h"
#include "src/settlement/U_Identificacao_Credito_Por_Cheque_Detalhe.h"
#include "src/settlement/U_LiquidacaoTitulo_ImprimeRecibo.h"
#include "src/printing/U_ImprimeDocumento.h"
#include "src/printing/U_eDocImpressaoDocumentos.h"
#include "src/printing/layouts/U_GeradorRelatorios.h"
#include "src/printing/layouts/U_LayoutNotaFiscal.h"
#include "src/printing/layouts/U_LayoutNotaFiscalDetalhe.h"
#include "src/printing/layouts/U_eDocValidaNumeroNota.h"
#include "src/printing/plugboleto/U_ConfiguracaoPlugBoleto.h"
#include "platform/db/DataSource.h"
#include "src/payables/U_TipoCodBar.h"
#include "src/payables/U_Titulo_Pagar.h"
#include "src/payables/U_Titulo_Pagar_DataPagamento.h"
#include "src/payables/U_Titulo_Pagar_Detalhe.h"
#include "src/payables/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "src/payables/U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"
#include "src/payables/U_Titulo_Pagar_Detalhe_Custo.h"
#include "src/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "src/payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "src/payables/U_Titulo_Pagar_Ocorrencia.h"
#include "src/payables/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"
#include "src/payments/U_Pagamento_Titulo_Novo.h"
#include "src/payments/U_Pagamento_Titulo_Novo_Baixa.h"
#include "src/payments/U_Pagamento_Titulo_Novo_Baixa_Detalhe.h"
#include "src/payments/U_Pagamento_Titulo_Novo_Baixa_Adiantamento.h"
#include "src/payments/U_Pagamento_Titulo_Novo_Baixa_Credito.h"
#include "src/payments/U_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao.h"
#include "src/payments/U_IdentificacaoCreditoPagar.h"
#include "src/payments/U_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro.h"
#include "src/payments/U_Pagamento_Titulo_Novo_Cancelar_Cheque.h"
#include "src/payments/U_Pagamento_Titulo_Novo_Delathe_Liquidacao.h"
#include "src/payments/U_Pagamento_Titulo_Novo_Estornar.h"
#include "src/payments/U_Pagamento_Titulo_Novo_Mensagem_Adiantamento.h"
#include "src/payments/U_Pagamento_Titulo_Novo_Trocar_Cheque.h"
#include "src/printing/U_EdocImpressaoBoleto.h"
#include "src/printing/U_MensagemNossoNumero.h"
#include "src/printing/U_Rel_DivergenciaHomologacao.h"
#include "src/receivables/U_Acompanhamento_Titulo_Receber.h"
#include "src/receivables/U_Titulo_Receber_Novo.h"
#include "src/receivables/U_Recebimento_Titulo.h"
#include "src/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "src/receivables/U_DevolucaoMercadoriaAssistente.h"
#include "src/receivables/U_MotivoDevolucao.h"
#include "src/receivables/U_MotivoDevolucaoDetalhe.h"
#include "host/host_api.h"
#include "platform/core/Decimal.h"
#include "platform/db/MemTable.h"
#include "src/receivables/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "src/receivables/U_Titulo_Receber_Inconsistencias.h"
#include "src/receivables/U_Recebimento_Titulo_Banco.h"
#include "src/receivables/U_Recebimento_Titulo_Banco_Detalhe.h"
#include "src/receivables/U_Recebimento_Titulo_Cheque.h"
#include "src/receivables/U_Recebimento_Titulo_Conversao.h"
#include "src/receivables/U_Recebimento_Titulo_Conversao_Detalhe.h"
#include "src/receivables/U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"
#include "src/xml_import/U_Dados_XML_Novo.h"
#include "src/xml_import/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "src/xml_import/U_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGridLayout>
#include <QLayout>
#include <QPointer>
#include <QRegularExpression>

#include <cxxabi.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <typeinfo>
#include <vector>

namespace {

// The goods-return window as the returns wizard reads it, empty.
class DevolucaoVazia : public korva::host::TF_DevolucaoMercadoria {
public:
    // These answers are fixed for a return that holds nothing: type and extent 0, no weight break,
    // empty SQL texts and a zero-initialised value. The wizard is only built on them here, so they
    // need to be well-formed rather than realistic.
    int TipoDevolucao() const override { return 0; }
    int ExtensaoDevolucao() const override { return 0; }
    bool QuebraPeso() const override { return false; }
    // Company 1 is also the one SetUp selects with pkg_korva.set_empresa(1), so the wizard and the
    // database session agree on the company.
    QVariant CodigoEmpresa() const override { return 1; }
    QString SQLInstrucaoTitulo() const override { return {}; }
    QString SQLTituloAberto() const override { return {}; }
    // The three datasets are one and the same table. A cursor move, filter or field added through
    // one of them shows in the other two, so a test that needs different rows per dataset must
    // give each its own MemTable.
    platform::db::DataSet& Q_Parametros() override { return vazio_; }
    platform::db::DataSet& Q_Representante() override { return vazio_; }
    platform::db::DataSet& Q_WorkItemPedido() override { return vazio_; }
    void RemoveItem() override {}
    platform::Decimal ValorDevolucao() const override { return {}; }

private:
    platform::db::MemTable vazio_;
};

using platform::ui::CreateForm;
using platform::ui::Form;

// The limit is inclusive, since the checks use EXPECT_LE: a window of exactly 1366 by 768 passes,
// one of 1367 by 768 fails on its width.
const QSize kTela(1366, 768);
// The macro has to expand to a string literal, because it is joined to "/../.." at compile time.
// The result is the directory two levels above the fixtures, whose src subfolder ClassesDeJanela
// reads.
const QString kRaiz = QStringLiteral(KORVA_FIXTURES_DIR "/../..");

// Classes that are no window of their own (reports, laid out on paper; bases
// whose descendants are measured), and the item form, whose dataset and
// header only the invoice detail gives (measured shown in test_formulario_item).
const std::set<QString> kNaoMedidas = {
    QStringLiteral("TF_Relatorio_Default"),
    QStringLiteral("TF_Relatorio_Default5"),
    QStringLiteral("TF_Listagem"),
    QStringLiteral("TF_Listagem5"),
    QStringLiteral("TF_Rel_Cheque_Emitido"),  // reports, laid out on pages
    QStringLiteral("TF_Relatorio_Nota_Entrada_Unica"),
    QStringLiteral("TF_Relatorio_Recibo_Nota"),
    QStringLiteral("TF_RRelatorioNotaPromissoria"),
    QStringLiteral("TF_Recibo_Cheque"),
    QStringLiteral("TF_PesquisaGlobalGrade"),          // base of the look-ups
    QStringLiteral("TF_PesquisaGlobalCampo"),          // base of the look-ups
    QStringLiteral("TF_Nota_Entrada_DE_PARA_Produtos"),  // base of the two import windows
    QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Novo"),
    QStringLiteral("TF_Identificacao_Credito_Valores"),  // base of the credit's title and cheque dialogs
};

// Gives the bare class name of the object's dynamic type, to be compared with the names
// ClassesDeJanela reads from the sources. typeid on a reference to a polymorphic object finds the
// most derived class, while metaObject()->className() would stop at the nearest class that
// declares Q_OBJECT.
QString ClasseDe(const QObject& objeto)
{
    int estado = 0;
    // This text belongs to the runtime and must not be freed, unlike the demangled copy made next.
    const char* nome = typeid(objeto).name();
    // With a null output buffer __cxa_demangle allocates the result with malloc, so the pointer is
    // released with std::free, not delete. A failed call returns null, and free accepts null.
    std::unique_ptr<char, decltype(&std::free)> legivel(abi::__cxa_demangle(nome, nullptr, nullptr, &estado),
                                                         &std::free);
    // A status of 0 means the name was demangled. On failure the mangled name stands in, so the
    // null pointer is not read and a message still has something to show.
    const QString completo = QString::fromLatin1(estado == 0 ? legivel.get() : nome);
    // Keeps what follows the last "::". korva::janelas_hospedeiro::TF_CupomPontoVenda becomes
    // TF_CupomPontoVenda, and a name without a namespace comes back whole.
    return completo.section(QStringLiteral("::"), -1);
}

// Every window class declared in the libraries' sources.
std::set<QString> ClassesDeJanela()
{
    // Matches a declaration that starts its line, with room for one word such as an export macro:
    // "class ABC TF_Exemplo final : public Base" captures TF_Exemplo. The required colon and
    // "public" leave out forward declarations, and an indented class is not matched because ^
    // stands right before "class". \s* also crosses a line break, so the base may start on the
    // next line. Names without the TF_ prefix are not collected.
    static const QRegularExpression declaracao(QStringLiteral(R"(^class (?:\w+ )?(TF_\w+)(?: final)?\s*:\s*public)"),
                                               QRegularExpression::MultilineOption);
    // A set, so a class name found in two headers is asked for once, and the failures come out in
    // name order.
    std::set<QString> classes;
    // Walks the headers of src and its subfolders. A window class declared in a .cpp file is not
    // found by this scan.
    QDirIterator arquivos(kRaiz + QStringLiteral("/src"), {QStringLiteral("*.h")}, QDir::Files,
                          QDirIterator::Subdirectories);
    while (arquivos.hasNext()) {
        QFile arquivo(arquivos.next());
        if (!arquivo.open(QIODevice::ReadOnly))
            continue;
        const QString texto = QString::fromUtf8(arquivo.readAll());
        // A header may declare several windows, so the search goes on through the whole text.
        // Group 1 is the class name without the keyword or the macro word.
        for (auto achado = declaracao.globalMatch(texto); achado.hasNext();)
            classes.insert(achado.next().captured(1));
    }
    return classes;
}

// One measured window. MedeAbertas fills it by position, so the order of the fields matters:
// classe and nome are both strings and could be swapped without a compile error.
struct Medida {
    QString classe;
    QString nome;
    // The least size the window can be given: the larger of what its layout asks for and what was
    // set on it as a minimum, taken per dimension.
    QSize minima;
    // Left as a default QSize, which is invalid (-1 by -1), when nobody resized the window. The
    // test asks isValid() before it compares.
    QSize aberta;  // the size it was given before showing, when any
};

// The selection window as the settlement detail window reads it.
class OrigemLiquidacaoFixa : public korva::liquidacao::OrigemLiquidacao {
public:
    // Both company answers are 1, the company SetUp selects, so the settlement windows find the
    // demo rows' company whichever of the two they ask for.
    qint64 EmpresaLocal() const override { return 1; }
    qint64 Empresa() const override { return 1; }
    // Read from the local clock at each call, not from the server. Nothing in this test depends on
    // the two dates being equal.
    QDate DataBase() const override { return QDate::currentDate(); }
    platform::Decimal TcValor() const override { return platform::Decimal::Parse(u"1"); }
    QString ImpressoraPadrao() const override { return {}; }
};

// Gives each test its own connection with the demo rows and the library started on it, and keeps
// track of the windows made through Cria. SetUp and TearDown mirror each other: connection,
// library, windows on the way in; windows, library, connection on the way out.
class TodasAsJanelas : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The fixture owns this connection and closes it in TearDown. The library only gets the
        // handle through SetHandle.
        conexao_ = korva::test::Connect();
        korva::test::CarregaLinhasDemo(conexao_);
        frame::LibInit();
        // The two calls below go through Data_Base(), so the handle has to be set first. They set
        // up this session, and as each test connects anew they are repeated for each test.
        Data_Base().SetHandle(conexao_);
        Data_Base().Execute(QStringLiteral("CALL korva.set_nls_parameters()"));
        Data_Base().Execute(QStringLiteral("CALL pkg_korva.set_empresa(1)"));
    }

    // The order matters: the windows' destructors may still use their datasets, so they go while
    // the library and the connection are up. LibExit comes next, and the connection is closed when
    // nothing is left to use it.
    void TearDown() override
    {
        // Newest first, so a window built on an earlier one goes before it: TF_Banco_Detalhe is
        // deleted before the TF_Banco that is its parent and lends it DS_Banco. A window already
        // destroyed, by its parent for example, leaves its QPointer null, and deleting null does
        // nothing.
        for (auto janela = criadas_.rbegin(); janela != criadas_.rend(); ++janela)
            delete janela->data();
        criadas_.clear();
        frame::LibExit();
        PQfinish(conexao_);
    }

    // Creates a window as CreateForm does and registers it for TearDown. An exception becomes a
    // recorded failure and a null result, so one class that cannot be built does not keep the
    // others from being measured. A caller that uses the window must therefore check for null
    // first. Since the arguments are forwarded, a null parent is written nullptr: a forwarded 0 is
    // an int and no longer converts to a pointer.
    template <class T, class... Args>
    T* Cria(Args&&... args)
    {
        T* janela = nullptr;
        try {
            janela = CreateForm<T>(std::forward<Args>(args)...);
        } catch (const std::exception& erro) {
            // ADD_FAILURE records and goes on. The fatal assertions of GoogleTest return without a
            // value, so they do not compile in a function that returns a pointer.
            ADD_FAILURE() << typeid(T).name() << " could not be created: " << erro.what();
            return nullptr;
        }
        // Held as a QPointer, which turns null by itself when the window is destroyed before
        // TearDown gets to it.
        criadas_.emplace_back(janela);
        return janela;
    }

    // Every top-level window alive now (those the created ones made too).
    void MedeAbertas()
    {
        // topLevelWidgets also lists hidden windows, so nothing has to be shown, and dialogs that
        // a window made for itself are included without being named in the test.
        for (QWidget* janela : QApplication::topLevelWidgets()) {
            // Popups, tool tips and the desktop are no windows a clerk works in. The cast then
            // drops any top-level widget that does not derive from Form, such as a plain message
            // box.
            const Qt::WindowType tipo = janela->windowType();
            if (tipo == Qt::Popup || tipo == Qt::ToolTip || tipo == Qt::Desktop || !qobject_cast<Form*>(janela))
                continue;
            // Fonts and style settings are normally applied when a widget is first shown. Without
            // this the size hints could be computed with the wrong font and come out too small or
            // too large.
            janela->ensurePolished();
            // Brings a pending layout up to date now, which would otherwise wait for an event or
            // for the show. The hint read below then counts the controls added while the window
            // was built.
            if (QLayout* leiaute = janela->layout())
                leiaute->activate();
            // The key is the widget, not the class, so two windows of one class are both kept and
            // a second call replaces a window's old entry. expandedTo works per dimension: a hint
            // of 900 by 500 with a set minimum of 1000 by 400 gives 1000 by 500. WA_Resized tells
            // that the window was given a size explicitly; without it size() would be just Qt's
            // default for a widget not yet shown.
            medidas_[janela] = {ClasseDe(*janela), janela->objectName(),
                                janela->minimumSizeHint().expandedTo(janela->minimumSize()),
                                janela->testAttribute(Qt::WA_Resized) ? janela->size() : QSize()};
        }
    }

    // Null until SetUp connects. PQfinish accepts null, so TearDown can run as it is.
    PGconn* conexao_ = nullptr;
    // In order of creation, which TearDown relies on when it goes backwards.
    std::vector<QPointer<QWidget>> criadas_;
    // Filled by MedeAbertas. The pointers serve as keys and are not followed afterwards, as the
    // entries hold copies of the names and sizes.
    std::map<QWidget*, Medida> medidas_;
};

// Builds the windows first, measures them together, then compares twice: each measured window with
// the screen, and the class names in the sources with those measured. A new TF_ window has to be
// created here, be made by a window created here, or be listed in kNaoMedidas with its reason;
// otherwise the last loop fails and names it.
TEST_F(TodasAsJanelas, CadaClasseDeJanelaCabeEm1366x768)
{
    // The windows that need nothing but the session.
    if (auto* notas = Cria<TF_Nota_Entrada_Novo>(nullptr)) {
        // The print dialog and the single-invoice report of the list.
        Cria<TF_Nota_Entrada_Impressao>(nullptr, notas->ListaDaImpressao());
        Cria<TF_Rel_Nota_Entrada_Unica>(nullptr, notas->ListaDaImpressao());
    }
    // The older list, with its detail and the detail's dialogs.
    Cria<TF_Nota_Entrada>(nullptr);
    // The document is default-constructed: the certificate's layout is what is measured, not its
    // contents.
    Cria<TF_Rel_Nota_Avulsa_Certificado_Inspecao>(nullptr, korva::edoc::DocumentoCertificado{});
    Cria<TF_Nota_Entrada_Detalhe_Novo>(nullptr);
    Cria<TF_Nota_Entrada_Detalhe_Anexos_Novo>(nullptr);
    Cria<TF_Nota_Entrada_Detalhe_Custo_Novo>(nullptr);
    Cria<TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo>(nullptr);
    Cria<TF_Nota_Entrada_Detalhe_OC_Novo>(nullptr);
    Cria<TF_Nota_Entrada_Detalhe_Ordem_Novo>(nullptr);
    Cria<TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo>(nullptr);
    Cria<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento>(nullptr);
    Cria<TF_Nota_Entrada_Detalhe_Titulos_Compensacao>(nullptr);
    Cria<TF_Nota_Entrada_Detalhe_Tributacao_Novo>(nullptr);
    Cria<TF_Nota_Entrada_ExportarXml>(nullptr);
    Cria<TF_Nota_Entrada_Frete_Novo>(nullptr);
    Cria<TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo>(nullptr);
    Cria<TF_Notas_Destinadas_Mde>(nullptr);
    Cria<TF_Consulta_Divergencia_Baixar>(nullptr);
    Cria<TF_Consulta_Divergencia_Detalhe_Novo>(nullptr);
    Cria<TF_HistoricoManifesto>(nullptr);
    Cria<TF_NotaEntradaDetalheItemAdicao_Novo>(nullptr);
    Cria<TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo>(nullptr);
    Cria<TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe>(nullptr);
    Cria<TF_Nota_Entrada_Detalhe_Item_RegrasImposto>(nullptr);
    Cria<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(nullptr);
    Cria<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(nullptr);
    Cria<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3>(nullptr);
    Cria<TF_Dados_XML_Novo>(nullptr);
    // Kept for the two bank dialogs further down, which take its DS_Banco and have it as their
    // parent.
    auto* bancos = Cria<TF_Banco>(nullptr);
    Cria<TF_Config_Boleto>(nullptr);
    Cria<TF_ConfiguraLeitor>(nullptr);
    Cria<TF_GerarParcelasContasPagar>(nullptr);
    Cria<TF_GerarParcelasContasReceber>(nullptr);
    Cria<TF_Instrucao_Titulo>(nullptr);
    Cria<TF_Instrucao_Titulo_Detalhe>(nullptr);
    Cria<TF_Titulo_Receber_Novo_Detalhe_Instrucao>(nullptr);
    Cria<TF_Titulo_Receber_Novo_Observacao_Instrucao>(nullptr);
    Cria<TF_Detail_Grid>(nullptr);
    Cria<TF_Impressao_Cheque_Travisol_Numero>(nullptr);
    // The window makes its modify dialog itself.
    if (auto* cheques = Cria<TF_Impressao_Cheque_Travisol>(nullptr))
        Cria<TF_Impressao_Cheque_Adiciona_Travisol>(cheques->Lista(), 0, nullptr, nullptr);
    Cria<TF_Relatorio_Recibo>(nullptr, Data_Base());
    Cria<TF_Liquidacao_Titulo_Seleciona_Titulo>(nullptr);
    Cria<TF_Liquidacao_Titulo>(nullptr);
    // Static, because the windows are deleted in TearDown, after this body has returned, and a
    // window that kept a reference to its source must still find it there. The other static
    // sources and contexts in this test serve the same end.
    static OrigemLiquidacaoFixa origemLiquidacao;
    Cria<TF_Liquidacao_Titulo_Detalhe>(nullptr, origemLiquidacao);
    Cria<TF_Liquidacao_Titulo_Caixa>(nullptr, origemLiquidacao);
    Cria<TF_Liquidacao_Titulo_Autenticacao>(nullptr, 0, 1);
    Cria<TF_Reabertura_Caixa>(nullptr);
    Cria<TF_Liquidacao_Titulo_Modifica>(nullptr);
    static platform::db::DataSource conversoes;
    Cria<TF_Liquidacao_Titulo_Detalhe_Conversao>(conversoes, nullptr);
    Cria<TF_LiquidacaoTitulo_ImprimeRecibo>(nullptr);
    Cria<TF_Cancelamento_Liquidacao_Titulo>(nullptr);
    Cria<TF_Cancelamento_DetalhesLiquidacao>(nullptr);
    Cria<TF_DevolucaoExportacaoProdutosManual>(nullptr);
    Cria<TF_AprovacaoTituloPagarDetalhe>(nullptr);
    // An order return without items, reinvoicing, carrier, plate or seal. The dialog asks its
    // caller for these through ContextoDevolucaoPedido, so this takes the place of the return
    // window.
    struct SemDevolucao : ContextoDevolucaoPedido {
        qint64 IdDevolucaoPedido() const override { return 0; }
        bool Refaturamento() const override { return false; }
        std::vector<korva::devolucao::ItemDevolvido> ItensDevolvidos() const override { return {}; }
        QString TipoUnidadeItemAtual() const override { return {}; }
        QVariant Transportadora() const override { return {}; }
        QString PlacaVeiculo() const override { return {}; }
        QString NumeroLacre() const override { return {}; }
    };
    static SemDevolucao semDevolucao;
    // Initialised when the body first gets here, not at program start, so Data_Base() already has
    // its connection by then.
    static korva::devolucao::TPedidoDevolucao pedidoDevolucao(Data_Base());
    Cria<TF_DevolucaoDigitacaoPedido>(pedidoDevolucao, semDevolucao, nullptr);
    Cria<TF_AdicionarTituloPagar>(nullptr);
    static platform::db::DataSource creditos;
    Cria<TF_Identificacao_Credito_Detalhe>(creditos, nullptr);
    Cria<TF_Identificacao_Credito_Detalhe_Devolucao>(nullptr);
    Cria<TF_DataMovimentoCheque>(nullptr);
    Cria<TF_Identificacao_Credito_Titulo>(nullptr);
    Cria<TF_Identificacao_Credito_Cheque>(nullptr);
    // Answers for the list that opens the by-title window: company 1, and a refresh request that
    // does nothing, as there is no list to run again.
    struct ListaPorTitulo final : ListaDaIdentificacaoPorTitulo {
        qint64 EmpresaDaLista() const override { return 1; }
        void ExecutaLista() override {}
    };
    static ListaPorTitulo listaPorTitulo;
    Cria<TF_Identificacao_Credito_Por_Titulo>(listaPorTitulo, nullptr);
    Cria<TF_Identificacao_Credito_Por_Titulo_Detalhe>(nullptr);
    Cria<TF_Identificacao_Credito_Por_Cheque_Detalhe>(nullptr);
    // No export shows the credit list: it and its report window are made here.
    if (auto* listaCreditos = Cria<TF_Identificacao_Credito>(nullptr))
        Cria<TF_Rel_Identificacao_credito>(listaCreditos->Relatorios(), nullptr);
    Cria<TF_ImprimeDocumento>(nullptr);
    Cria<TF_eDocImpressaoDocumentos>(nullptr);
    Cria<TF_GeradorRelatorios>(7380, nullptr);  // the demo layout
    Cria<TF_eDocValidaNumeroNota>(nullptr);
    Cria<TF_ConfiguracaoPlugBoleto>(nullptr);
    Cria<TF_LayoutNotaFiscal>(nullptr);
    Cria<TF_LayoutNotaFiscalDetalhe>(nullptr);
    Cria<TF_Liquidacao_Titulo_Detalhe_Cheque>(nullptr);
    Cria<TF_Titulo_Pagar_DataPagamento>(nullptr);
    Cria<TF_Titulo_Pagar_Detalhe_Anexos>(nullptr);
    Cria<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada>(nullptr);
    Cria<TF_Titulo_Pagar_Detalhe_Custo>(nullptr);
    Cria<TF_Titulo_Pagar_Detalhe_Ocorrencia>(nullptr);
    Cria<TF_Titulo_Pagar_Ocorrencia>(nullptr);
    Cria<TF_Titulo_Pagar_Vencimentos_Notas_Entrada>(nullptr);
    // The settlement dialog takes its payment window by reference, so it is made only when that
    // window exists. If it does not, Cria has already recorded the failure, and the last loop
    // reports the dialog as not measured too.
    if (auto* pagamento = Cria<TF_Pagamento_Titulo_Novo>(nullptr))
        Cria<TF_Pagamento_Titulo_Novo_Baixa>(*pagamento, nullptr);
    Cria<TF_Pagamento_Titulo_Novo_Baixa_Detalhe>(nullptr);
    Cria<TF_Pagamento_Titulo_Novo_Baixa_Adiantamento>(nullptr);
    Cria<TF_Pagamento_Titulo_Novo_Baixa_Credito>(nullptr);
    Cria<TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao>(nullptr);
    // The credit list makes its credit detail and payment detail itself.
    Cria<TF_IdentificacaoCreditoPagar>(nullptr);
    Cria<TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro>(nullptr);
    Cria<TF_Pagamento_Titulo_Novo_Estornar>(nullptr);
    Cria<TF_Pagamento_Titulo_Novo_Mensagem_Adiantamento>(nullptr);
    Cria<TF_Pagamento_Titulo_Novo_Delathe_Liquidacao>(nullptr);
    Cria<TF_Pagamento_Titulo_Novo_Trocar_Cheque>(nullptr, qint64(0));
    Cria<TF_Titulo_Receber_Novo>(nullptr);
    Cria<TF_Recebimento_Titulo>(nullptr);
    Cria<TF_Acompanhamento_Titulo_Receber>(nullptr);
    Cria<TF_Titulo_Receber_Novo_Detalhe_Boleto>(nullptr);
    Cria<TF_Titulo_Receber_Inconsistencias>(nullptr);
    // Each creates its detail dialogs as its own children (the cheque's
    // TF_Recebimento_Titulo_Cheque_Detalhe needs its cheque window).
    Cria<TF_Recebimento_Titulo_Banco>(nullptr);
    Cria<TF_Recebimento_Titulo_Cheque>(nullptr);
    Cria<TF_Recebimento_Titulo_Conversao>(nullptr);
    // One source for each of the two detail dialogs below. Neither is given a dataset here, so the
    // dialogs are built without a current row.
    static platform::db::DataSource linhasRecebimento, titulosDestino;
    Cria<TF_Recebimento_Titulo_Banco_Detalhe>(linhasRecebimento, nullptr);
    Cria<TF_Recebimento_Titulo_Conversao_Detalhe>(titulosDestino, nullptr);
    Cria<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar>(nullptr);
    Cria<TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza>(nullptr, qint64(0));
    Cria<TF_eDoc>(nullptr);
    Cria<TF_Inutilizacao_eDoc>(nullptr);
    Cria<TF_Inutilizacao_CTe>(nullptr);
    Cria<TF_eDocCancelamento>(nullptr);
    Cria<TF_NFe>(nullptr);
    Cria<TF_NFe_Msg>(nullptr);
    // The observation and EPEC dialogs work on the e-document window that opens them.
    if (auto* edoc = Cria<TF_eDoc>(nullptr)) {
        // Both dialogs take the window by reference and are given no parent. Being created after
        // it, they are deleted before it in TearDown.
        Cria<TF_eDocObservacao>(*edoc);
        Cria<TF_eDocContingenciaEPEC>(*edoc);
    }
    // The key dialog writes through the manager's NFS-e table (here its stand-in).
    static korva::edoc::nfse::GravadorChaveNFSeOdbc gravadorChaveNFSe(QStringLiteral("DSN=EdocNFSe"));
    Cria<TF_eDocSetaChaveNFSe>(gravadorChaveNFSe, nullptr);
    Cria<TF_eDoc_Impressao_Comprovantes>(nullptr);
    Cria<TF_ReimpressaoCartaFrete>(korva::edoc::cte_impressao::kTituloReimpressao,
                                   korva::edoc::cte_impressao::PerguntaReimpressao({12, 7}),
                                   korva::edoc::cte_impressao::kCaixaModoRascunho, nullptr);
    Cria<TF_eDocImpressaoBoleto>(nullptr);
    Cria<TF_MensagemNossoNumero>(nullptr);
    Cria<TF_Rel_DivergenciaHomologacao>(nullptr);
    Cria<TF_Notify>(nullptr);
    Cria<TF_IntegracaoMonitoramentoViagens>(nullptr);
    Cria<TF_ExportacaoProdutosExpedidos>(nullptr);
    Cria<TF_Relatorio_Log_Remessa_Pagfor>(nullptr);
    Cria<TF_Erro>(nullptr);
    Cria<TF_Login_Confirmacao>(nullptr);
    Cria<TF_Preview>(nullptr);
    Cria<TF_ProcessarContabilizacaoInconsistencia>(nullptr);
    Cria<TF_RelatorioExportar>(nullptr);
    Cria<TF_FiltroGlobal>(nullptr);
    Cria<TF_FiltroGlobal2>(nullptr);
    Cria<TF_PesquisaGlobal>(nullptr);
    Cria<TF_PesquisaGlobal2>(nullptr);
    Cria<TF_PesquisaGlobal5>(nullptr);
    Cria<TF_PesquisaGlobal5Report>(nullptr);
    // The bases, as a descendant without controls of its own shows them.
    Cria<TF_DetailGrid2>(nullptr);
    Cria<TF_DetailGrid5>(nullptr);
    Cria<TF_EntryGrid2>(nullptr);
    Cria<TF_EntryGrid5>(nullptr);
    Cria<TF_Global_Form>(nullptr);
    Cria<TF_Global_Form5>(nullptr);
    Cria<TF_Single_Form>(nullptr);
    Cria<TF_Single_Form5>(nullptr);
    Cria<TF_Consult_Form5>(nullptr);
    Cria<TF_Consult_Form>(nullptr);
    Cria<TF_Print_Form>(nullptr);
    Cria<TF_Print_Form5>(nullptr);
    // The two TFilter classes lack the TF_ prefix that ClassesDeJanela looks for, so the check at
    // the end does not miss them when they are gone: these two calls are what gets them measured.
    Cria<TFilter>(nullptr);
    Cria<TFilter5>(nullptr);

    // The windows opened from another one, with what their caller hands them.
    if (auto* titulos = Cria<TF_Titulo_Pagar>(nullptr); titulos && titulos->Detalhe())
        Cria<TF_Titulo_Pagar_Detalhe_Modalidade>(*titulos->Detalhe(), titulos);
    // Null when TF_Banco could not be created. Its dialogs are skipped then rather than built on a
    // null window.
    if (bancos) {
        Cria<TF_Banco_Detalhe>(bancos->DS_Banco, bancos);
        Cria<TF_Detalhe_Banco_Cheque>(TF_Detalhe_Banco_Cheque::Posicao::Valor, bancos->DS_Banco, bancos);
    }
    Cria<TF_Copia_Config_Boleto>(Data_Base(), nullptr);
    DevolucaoVazia devolucao;
    Cria<TF_DevolucaoMercadoriaAssistente>(devolucao, nullptr);
    if (auto* motivos = Cria<TF_MotivoDevolucao>(nullptr))
        Cria<TF_MotivoDevolucaoDetalhe>(motivos->DS_MotivoDevolucao, motivos);
    // Tied to the database but given no SQL here, so the expense and expense-novo dialogs are
    // built without an item row.
    platform::db::Query item(&Data_Base());
    Cria<TF_Nota_Entrada_Detalhe_Item_Despesa_Novo>(nullptr, item);
    Cria<TF_Nota_Entrada_Detalhe_Item_Despesa>(nullptr, item);
    Cria<TF_Nota_Entrada_Detalhe_Item_Processos>(nullptr, QVariant(1), QStringLiteral("P"), QVariant(1));
    Cria<TF_MsgRegraNaoLocalizada>(TF_MsgRegraNaoLocalizada::Dados{}, nullptr);
    // The justification writes inside its caller's transaction; last, so no other window runs in it.
    platform::db::Transaction cancelamentoCheque(Data_Base());
    Cria<TF_Pagamento_Titulo_Novo_Cancelar_Cheque>(nullptr, cancelamentoCheque, korva::pagamento::MovimentoChequePago{});

    // The host's till, on a demo coupon.
    Cria<korva::janelas_hospedeiro::TF_CupomPontoVenda>(qint64(117501), nullptr);

    // Runs after the last window is created and while the windows are still alive. A window
    // created below this line would be reported as not measured, or not be looked at at all.
    MedeAbertas();

    // Class names only, so several windows of one class count as one for the completeness check
    // below.
    std::set<QString> medidas;
    for (const auto& [janela, medida] : medidas_) {
        medidas.insert(medida.classe);
        // Names the window in the failure messages. The object name is added because two windows
        // of one class would otherwise read the same.
        const std::string quem = (medida.classe + u' ' + medida.nome).toStdString();
        // EXPECT rather than ASSERT, so one run lists each window that is too large and each
        // dimension in which it is, instead of stopping at the first.
        EXPECT_LE(medida.minima.width(), kTela.width()) << quem << " needs " << medida.minima.width() << " px";
        EXPECT_LE(medida.minima.height(), kTela.height()) << quem << " needs " << medida.minima.height() << " px";
        // The least size may fit while the size given in the code does not: a window that could
        // shrink to 800 by 600 but is resized to 1400 by 700 passes the checks above and fails
        // here on its width.
        if (medida.aberta.isValid()) {
            EXPECT_LE(medida.aberta.width(), kTela.width()) << quem << " opens " << medida.aberta.width() << " px";
            EXPECT_LE(medida.aberta.height(), kTela.height()) << quem << " opens " << medida.aberta.height() << " px";
        }
    }
    // A window class added to the sources is measured here too.
    for (const QString& classe : ClassesDeJanela()) {
        // The check goes one way only: a class in the sources must be measured, but a measured
        // class such as TFilter need not be found in the sources.
        if (!kNaoMedidas.contains(classe)) {
            EXPECT_TRUE(medidas.contains(classe)) << classe.toStdString() << " was not measured";
        }
    }
}

// The invoice header's rows (company, supplier, access key, kind, issue
// date, number) sit together beside the tall stack of panels on the right,
// instead of spreading over its whole height with gaps the clerk scrolls over.
// The credit list on the demo's credits (account 26010), driven as a user would.
TEST_F(TodasAsJanelas, ListaDeCreditosDoDemoMostraCadaSituacao)
{
    auto* lista = Cria<TF_Identificacao_Credito>(nullptr);
    ASSERT_NE(lista, nullptr);
    // The server's date, so the period ends on the day the database takes as today, even when this
    // machine's clock or time zone differs.
    const QDate hoje = korva::RetornaDataServidor().date();
    // The period reaches 30 days back: with a server date of 31 May it runs from 1 May to 31 May.
    lista->DateEdit1->SetDate(hoje.addDays(-30));
    lista->DateEdit2->SetDate(hoje);
    lista->Edit2->setText(QStringLiteral("26010"));
    // Asks for the identified and the reversed credits as well. The pending ones are expected
    // below without a box being ticked for them here.
    for (QCheckBox* caixa : {lista->cbIdentificados, lista->cbEstornados})
        caixa->setChecked(true);
    // Calls the handler of the button directly, so the query has run when the next line reads it
    // and no event loop is needed.
    lista->b_executaClick();
    std::set<QString> situacoes;
    auto& q = lista->Q_Identificao_Credito;
    // First() puts the cursor back on the first row, as the search may have left it elsewhere.
    // Without Next() the loop would not end.
    for (q.First(); !q.Eof(); q.Next())
        situacoes.insert(q.FieldByName("SITUACAO")->AsString());
    // Compares whole sets: a missing situation fails, and so does a fourth one, while the number
    // of credits in each and their order do not matter.
    EXPECT_EQ(situacoes, (std::set<QString>{QStringLiteral("PENDENTE"), QStringLiteral("IDENTIFICADO"),
                                             QStringLiteral("ESTORNADO")}));
    // The analytic report is taken from the same list after the search, so a page count above zero
    // shows that it could be laid out from these credits.
    EXPECT_GT(lista->Relatorios().Analitico().PageCount(), 0);
}

TEST_F(TodasAsJanelas, AsLinhasDoCabecalhoDaNotaFicamJuntas)
{
    auto* nota = Cria<TF_Nota_Entrada_Detalhe_Novo>(nullptr);
    ASSERT_NE(nota, nullptr);
    auto* esquerdo = nota->findChild<QWidget*>(QStringLiteral("pnTopoEsquerdo"));
    auto* direito = nota->findChild<QWidget*>(QStringLiteral("pnTopoDireito"));
    // findChild returns null when no child has that name, so a renamed panel stops the test here
    // instead of crashing it below.
    ASSERT_TRUE(esquerdo && direito);
    auto* grade = qobject_cast<QGridLayout*>(esquerdo->layout());
    ASSERT_NE(grade, nullptr);
    // The height the right panel asks for is the one the left panel has to share, as the two stand
    // side by side.
    const int altura = direito->sizeHint().height();
    // Guards the meaning of the test: if the right panel were about as tall as the header rows,
    // they could not spread and the last check would pass whatever the layout does. With a left
    // minimum of 200 px the right panel must ask for more than 400.
    ASSERT_GT(altura, 2 * esquerdo->minimumSizeHint().height()) << "the panels beside are the taller";
    // Lays out the grid at the height it would get beside the right panel, without showing the
    // window. The cell rectangles read next are meaningful only after this.
    grade->setGeometry(QRect(0, 0, esquerdo->sizeHint().width(), altura));
    const int primeira = grade->cellRect(0, 0).top();
    // Rows count from 0, so row 5 is the sixth and last of the header rows. bottom() is the last
    // pixel inside the cell, not the one after it.
    const int ultima = grade->cellRect(5, 0).bottom();
    // With a left minimum of 200 px and a height of 700, rows kept together end at about 199 and
    // pass, while rows stretched over the height end near 699 and fail.
    EXPECT_LE(ultima - primeira, esquerdo->minimumSizeHint().height()) << "rows spread over " << altura << " px";
}

// The advance of the settlement's advances box (credit 7561 of the demo),
// opened as "&Detalhes" opens it: view-only, with a row in each tab.
TEST_F(TodasAsJanelas, AdiantamentoDoDemoMostraAsTresAbasSomenteLeitura)
{
    // Made before any window is, so that the modal dialog opened below finds its scripted answer
    // instead of waiting for a user.
    platform::ui::testing::ScriptedDialogs dialogos;
    auto* lista = Cria<TF_Identificacao_Credito>(nullptr);
    ASSERT_NE(lista, nullptr);
    // findData gives -1 when no entry has the value 1; the selection then stays as the window set
    // it.
    if (const int indice = lista->DBLookupComboBox1->findData(1); indice >= 0)
        lista->DBLookupComboBox1->setCurrentIndex(indice);
    lista->AbreUmCredito(91001, QDate(2024, 5, 2), 7561);
    // A fatal check, because the detail dialog below is opened on this dataset: with no row or
    // with several, the counts read in it would say nothing about credit 7561.
    ASSERT_EQ(lista->Q_Identificao_Credito.RecordCount(), 1);
    // Starting values that fail the checks at the end: if the dialog does not open and the answer
    // below is not run, the counts stay -1 and baixaLigada stays true, so the test cannot pass by
    // doing nothing.
    int titulos = -1, cheques = -1, devolucoes = -1;
    bool baixaLigada = true;
    // Runs while the dialog is open and copies what is needed into the locals, so the checks can
    // be made after it has closed. Each count is read with its own tab current: titles at first,
    // then cheques on tab 1 and returns on tab 2.
    dialogos->AnswerModal<TF_Identificacao_Credito_Detalhe>([&](TF_Identificacao_Credito_Detalhe& d) {
        titulos = d.Q_Titulo.RecordCount();
        d.pcIdentificacao->setCurrentIndex(1);
        cheques = d.Q_Cheque.RecordCount();
        d.pcIdentificacao->setCurrentIndex(2);
        devolucoes = d.Q_DevolucaoCredito.RecordCount();
        // True if even one of the three buttons can be pressed, so the single check below covers
        // settling, changing a cheque and adding a return. A button inside a disabled panel counts
        // as disabled too.
        baixaLigada = d.B_BaixarDetalhes->isEnabled() || d.B_ModificaCheque->isEnabled() || d.B_AdicionaDevolucao->isEnabled();
        // The modal result that ends the dialog, as if the clerk had cancelled it.
        return platform::ui::mrCancel;
    });
    // The detail dialog is the list's own, not one made through Cria. The four checks below rely
    // on the scripted answer having run by the time this call returns.
    lista->F_Identificacao_Credito_Detalhe->MostraSomenteLeitura(lista->Q_Identificao_Credito);
    EXPECT_EQ(titulos, 1);
    EXPECT_EQ(cheques, 1);
    EXPECT_EQ(devolucoes, 1);
    EXPECT_FALSE(baixaLigada);
}

}  // namespace
