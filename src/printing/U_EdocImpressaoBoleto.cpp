/*
 * Produces, stores, prints and notifies the boletos of the titles a query returns, one title at a
 * time. GerarBoleto is the main path: it opens the query, reuses a stored boleto through
 * carregarBoleto or else numbers the title, composes it, writes the PDF and stores it, and finally
 * merges the collected files for printing. NumeraTitulo leaves the title's number, bank and
 * correspondent in members that ContextoDoTitulo then reads, so their order is fixed. Refusals
 * leave by exception through Recusa. The form also previews duplicates with its own query and
 * report.
 */
#include "src/printing/U_EdocImpressaoBoleto.h"

#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "platform/pdf/PdfMerge.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "src/edocs/api/FormularioEDoc.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/core/Texto.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/forms/RotinasArquivos.h"
#include "src/foundation/forms/U_Preview.h"
#include "src/printing/ArquivosBoleto.h"
#include "src/printing/BoletosArmazenados.h"
#include "src/printing/FaixaNossoNumero.h"
#include "src/printing/DocumentoCobreBemX.h"
#include "src/printing/U_MensagemNossoNumero.h"
#include "src/printing/U_ValidacaoHomologacaoBoleto.h"
#include "src/printing/boleto/PaginaBoleto.h"
#include "src/records/receivables/TituloReceber.h"

#include "ui_U_EdocImpressaoBoleto.h"

#include <QFile>
#include <QFileInfo>
#include <QFrame>

#include <optional>

using namespace platform::ui;
using namespace korva::impressao;
using platform::Decimal;

namespace {

// Text made only of blanks counts as empty, so a column padded with spaces is treated like an
// unfilled one.
bool Vazio(const QString& texto) { return texto.trimmed().isEmpty(); }

}  // namespace

TF_eDocImpressaoBoleto::TF_eDocImpressaoBoleto(QObject* owner)
    : TFilter(owner),
      laser_(std::make_unique<platform::db::Query>(&korva::BancoCompartilhado())),
      duplicata_(std::make_unique<platform::db::Query>(&korva::BancoCompartilhado())),
      ui_(std::make_unique<Ui::TF_eDocImpressaoBoleto>())
{
    SetName(QStringLiteral("F_eDocImpressaoBoleto"));
    SetCaption(QStringLiteral("Detalhe Nota Faturada"));
    MontaCorpo(*this, *ui_);
    b_Sair = CriaBotaoToolBar(*ToolBar1, QStringLiteral("b_Sair"), QStringLiteral("&Sair"));
    On(b_Sair, &QToolButton::clicked, this, &TF_eDocImpressaoBoleto::b_SairClick);
    auto* divisor = new QFrame(ToolBar1);
    divisor->setObjectName(QStringLiteral("Divisor_Laser"));
    divisor->setFrameShape(QFrame::VLine);
    divisor->setFrameShadow(QFrame::Sunken);
    ToolBar1->AddControl(divisor);
    B_ImpressaoLaser = CriaBotaoToolBar(*ToolBar1, QStringLiteral("B_ImpressaoLaser"), QStringLiteral("&Impressão"));
    QFont negrito = B_ImpressaoLaser->font();
    negrito.setBold(true);
    B_ImpressaoLaser->setFont(negrito);
    B_ImpressaoLaser->setStyleSheet(QStringLiteral("color: navy;"));
    B_ImpressaoLaser->setAutoRaise(true);
    B_ImpressaoLaser->setVisible(false);
    On(B_ImpressaoLaser, &QToolButton::clicked, this, &TF_eDocImpressaoBoleto::B_ImpressaoLaserClick);
    notificacaoAvisada_ = false;

    // The raw pointers are aliases of the queries held by laser_ and duplicata_; they must not be
    // deleted and are valid as long as the form is.
    Q_Impressao_Boleto_Laser = laser_.get();
    Q_Impressao_Boleto_Laser->Name = QStringLiteral("Q_Impressao_Boleto_Laser");
    Q_Duplicata = duplicata_.get();
    Q_Duplicata->Name = QStringLiteral("Q_Duplicata");
    Q_Duplicata->SQL().SetText(SqlDuplicata());
    // The report keeps a reference to this query, so the query has to exist first and must not be
    // replaced while the report lives.
    relatorioDuplicata_ = std::make_unique<RelatorioDuplicata>(*Q_Duplicata);
    ppRpDuplicata = relatorioDuplicata_.get();

    // FormCreate: the designed texts are kept for each run's choice.
    sql_boleto_laser = SqlBoletoLaser();
    // GerarBoleto overwrites the query's SQL on each run, so both base texts are held apart and
    // every run starts from an unaltered one.
    sql_boleto_avulso = SqlBoletoAvulso();
    Q_Impressao_Boleto_Laser->SQL().SetText(sql_boleto_laser);
    // This and the two assignments that follow are default hooks that can be replaced after
    // construction. The message hook and the validation hook are tested before use, so clearing
    // one switches that step off.
    MostraMensagemFaixa = [](const QString& texto) { MostraMensagemNossoNumero(texto); };
    FabricaCobreBemX = korva::boleto::cobrebemx::FabricaPadrao();
    // Works on the form it is given and reads the V_ texts, so it must be called after GerarBoleto
    // has copied them from the composed boleto, with the query still on that title.
    ValidaChaveHomologacaoBoleto = [](TF_eDocImpressaoBoleto& f) {
        const platform::db::DataSet& boleto = *f.Q_Impressao_Boleto_Laser;
        const ParametrosBoleto& p = f.ParametrosRun();
        homologacao::FontesChave fontes;
        fontes.boleto = [&boleto](const QString& coluna) { return homologacao::TextoDoCampoChave(boleto, coluna); };
        // The column name asked for is ignored in this source and the next: each answers with one
        // fixed parameter text. Only the boleto source looks the column up in the current row.
        fontes.financeiro = [&p](const QString&) { return p.imprimeComprovanteEntregaTexto; };
        fontes.vendas = [&p](const QString&) { return p.descontoAbatimentoBoletoTexto; };
        fontes.observacao = f.V_ObservacaoBoleto;
        fontes.postoAgencia = f.V_PostoAgencia;
        fontes.dadosAgencia = f.V_DadosAgenciaBoleto;
        homologacao::ValidaChaveHomologacaoBoleto(boleto, fontes);
    };
}

// Defaulted here, not in the class, because unique_ptr needs the complete generated Ui type to
// destroy it.
TF_eDocImpressaoBoleto::~TF_eDocImpressaoBoleto() = default;

void TF_eDocImpressaoBoleto::FormShow()
{
    TFilter::FormShow();
    // The protest flag belongs to the last composed title, so it is cleared when the form is shown
    // again.
    ObservacaoDiasProtesto = 0;
}

void TF_eDocImpressaoBoleto::b_SairClick() { Close(); }

void TF_eDocImpressaoBoleto::Recusa(const QString& mensagem) { Recusa(mensagem, mensagem); }

// Leaves by exception on both roads: called from the receivables screen it throws the text for
// that screen to handle, otherwise it shows a box and aborts. GerarBoleto relies on this not
// returning, as it goes on to read the row right after its checks.
void TF_eDocImpressaoBoleto::Recusa(const QString& excecao, const QString& caixa)
{
    if (ImpressaoBoletoPelaTelaTituloReceber)
        throw platform::Exception(excecao);
    MessageDlg(caixa, mtError, {mbOK});
    platform::Abort();
}

// Needs NumeraTitulo to have run for the same title, because the number, the bank and the
// correspondent come from members it sets. The other values come from the query's current row.
ContextoTitulo TF_eDocImpressaoBoleto::ContextoDoTitulo(const AgenciaBoleto& agencia, int OpcaoValor)
{
    auto& q = *Q_Impressao_Boleto_Laser;
    ContextoTitulo contexto;
    contexto.nossoNumero = NumeroBoletoTitulo;
    contexto.codigoBanco = Codigo_Banco;
    contexto.bancoCorrespondente = Banco_Correspondente.isNull() ? QString() : q.FieldByName("BANCO_CORRESPONDENTE")->AsString();
    contexto.opcaoValor = OpcaoValor;
    contexto.agora = platform::Clock::Now();
    contexto.agencia = agencia;
    // The observation is looked up for the correspondent bank when the row has one with a
    // non-empty code, and for the title's own bank otherwise.
    contexto.observacao = LeObservacaoBanco(contexto.bancoCorrespondente.isEmpty() ? q.FieldByName("CODIGO_BANCO")->Value()
                                                                                   : Banco_Correspondente,
                                            q.FieldByName("SEQ_CONTA_CORRENTE_DEFAULT")->Value());
    return contexto;
}

bool TF_eDocImpressaoBoleto::GerenciarGeracaoBoleto(TOperacaoBoleto Operacao, bool Enviar, bool SomenteLinhaDigitavel)
{
    auto& edoc = korva::edoc::FormularioEDocRegistrado();
    // Origin and operation start from the plain request: "I" for viewing, "N" for any other
    // operation. The origin changes from "A" to "M" only when viewing while the e-document form is
    // on screen with its NFS-e tab visible.
    QString origem = QStringLiteral("A");
    QString operacao = Operacao == TOperacaoBoleto::opVisualizar ? QStringLiteral("I") : QStringLiteral("N");
    if (edoc.Existe() && edoc.Showing() && edoc.TabSheetNFSeVisivel() && Operacao == TOperacaoBoleto::opVisualizar) {
        origem = QStringLiteral("M");
        operacao = QStringLiteral("I");
    }
    // Fixes the rest of the run: value option 0, today as the base date, no justification and no
    // regeneration, so a stored boleto is reused when there is one.
    return GerarBoleto(origem, operacao, 0, platform::Clock::Now().date(), QString(), false, Enviar, SomenteLinhaDigitavel);
}

// Handles each row of the query in turn and commits title by title, so a failure halfway leaves
// the earlier boletos stored. The first row alone decides the bank and account checks and the
// parameters used for the whole run.
bool TF_eDocImpressaoBoleto::GerarBoleto(const QString& Origem, const QString& Operacao, int OpcaoValor,
                                         const QDate& DataBase, const QString& Justificativa, bool regerar, bool Enviar,
                                         bool SomenteLinhaDigitavel)
{
    bool resultado = true;
    QStringList Boletos;
    bool imprimeAoFinal = false;
    VDivergenciaHomologacao = false;

    // 2: the text of the run.
    auto& edoc = korva::edoc::FormularioEDocRegistrado();
    // The standalone text is chosen only while the e-document form is on screen with one of its
    // two invoice tabs visible; otherwise the usual text is used.
    const bool avulso = edoc.Existe() && edoc.Showing() && (edoc.TabSheetNFeVisivel() || edoc.TabSheetNFSeVisivel());
    auto& q = *Q_Impressao_Boleto_Laser;
    // Closed first because the SQL is about to change. The parameters are filled after the text is
    // set, since they belong to that text.
    q.Close();
    q.SQL().SetText(SqlDaOrigem(avulso ? sql_boleto_avulso : sql_boleto_laser, Origem));
    q.ParamByName(QStringLiteral("DATA_BASE"))->SetAsDateTime(DataBase.startOfDay());
    q.ParamByName(QStringLiteral("OPCAO_VALOR"))->SetAsInteger(OpcaoValor);
    q.Open();
    q.First();

    // 3-4: nothing to print; the first title's bank and account.
    if (q.IsEmpty())
        Recusa(QStringLiteral("Não há boletos a serem impressos!"));
    // A title that carries SUPPLIER_CODIGO_AUTORIZACAO skips both checks and may go on without a
    // bank or an account.
    if (Vazio(q.FieldByName("SUPPLIER_CODIGO_AUTORIZACAO")->AsString())) {
        if (q.FieldByName("CODIGO_BANCO")->IsNull())
            Recusa(QStringLiteral("O título referente a nota ") + q.FieldByName("NOTA_SAIDA")->AsString()
                   + QStringLiteral(" não esta relacionado a nenhum banco!"));
        if (q.FieldByName("CONTA_CORRENTE_DEFAULT")->IsNull())
            Recusa(QStringLiteral("Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!"));
    }

    // 5: the run's parameter rows, for the first title's company.
    parametros_ = LeParametrosBoleto(q.FieldByName("CODIGO_EMPRESA")->Value(), q.FieldByName("EMPRESA_LOCAL")->Value());
    const ParametrosBoleto& parametros = parametros_;

    // Built once over the query and handed to ComporBoleto for each title, so the cursor must stay
    // on the title until q.Next().
    const LinhaDataSet linha(q);
    while (!q.Eof()) {
        const qint64 seqTitulo = q.FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsLargeInt();

        // 6.1: titles of unapproved invoices.
        if (q.FieldByName("SITUACAO_APROVACAO")->AsString() != QLatin1String("A") && !SomenteLinhaDigitavel)
            Recusa(QStringLiteral("Atenção! Não é permitido gerar Boleto de Títulos a Receber originados de Notas de Saída não autorizada!"));

        // 6.2: whether the title goes to the merged print and gets its e-mail.
        bool adicionaLista = false;
        // Three cases follow. An origin "A" title marked not to be issued at invoicing loses its
        // e-mail and its place in the merged print, yet is still generated and stored. With
        // EnviaBoletoApenasSeNaoExistir_ at 1, only a title without a stored boleto joins the
        // print. Any other title joins it.
        bool emailTitulo = Enviar;
        if (Origem == QLatin1String("A") && Enviar && q.FieldByName("NAO_EMITE_BOLETO_FATURAMENTO")->AsInteger() == 1) {
            emailTitulo = false;
        } else if (EnviaBoletoApenasSeNaoExistir_ == 1) {
            // Asked before anything is generated below; afterwards the title would have a stored
            // boleto and the answer would change.
            adicionaLista = !ExisteBoletoGerado(seqTitulo);
            imprimeAoFinal = adicionaLista;
        } else {
            adicionaLista = true;
            imprimeAoFinal = true;
        }

        // Cleared for each title, so the texts of the previous one cannot reach this title's
        // validation when composition stops early.
        V_DadosAgenciaBoleto.clear();
        V_PostoAgencia.clear();
        V_ObservacaoBoleto.clear();

        // 6.4-6.5: a stored boleto serves unless regeneration is asked.
        const bool regerarTitulo = regerar && Vazio(q.FieldByName("SUPPLIER_CODIGO_AUTORIZACAO")->AsString());
        // An empty path means the boleto still has to be made. A title with
        // SUPPLIER_CODIGO_AUTORIZACAO filled is looked up even when regeneration was requested,
        // because regerarTitulo is false for it.
        QString caminho;
        if (!regerarTitulo)
            caminho = carregarBoleto(seqTitulo);
        // From here to the store the title is this run's; another run that
        // stored it meanwhile is seen once the title is held.
        std::optional<korva::impressao::TravaBoletoTitulo> trava;
        if (caminho.isEmpty()) {
            // The lookup is repeated once the lock is held: a run that waited here finds the
            // boleto the other one stored and does not number the title again. The optional lives
            // outside this block so that the lock lasts to the end of the iteration, past the
            // store.
            trava.emplace(seqTitulo);
            if (!regerarTitulo)
                caminho = carregarBoleto(seqTitulo);
        }
        // A reused boleto is not numbered, composed or stored again. Operation "N" still sends its
        // notification, while viewing needs only the path.
        if (!caminho.isEmpty()) {
            if (Operacao == QLatin1String("N")) {
                resultado = GerarNotificacaoEnvioBoleto(seqTitulo, emailTitulo);
                if (!resultado)
                    imprimeAoFinal = false;
            } else {
                resultado = true;
            }
        } else {
            // 6.6-6.8: numbering, the range warning, the COM component's accounts.
            const AgenciaBoleto agencia = NumeraTitulo(q, seqTitulo, parametros);

            // 6.9: compose, render, store.
            try {
                // Comes after NumeraTitulo, whose members it reads. The observation flags are
                // copied out next, so after the run they describe the last title composed.
                const ContextoTitulo contexto = ContextoDoTitulo(agencia, OpcaoValor);
                const BoletoComposto boleto = ComporBoleto(linha, parametros, contexto);
                ObservacaoValorAbatimento = boleto.observacaoValorAbatimento;
                ObservacaoDiasProtesto = boleto.observacaoDiasProtesto;
                // One CodigoBarra serves both uses: GerarPDF draws with it and its LinhaDigitavel
                // is stored below, so the printed and the stored line agree.
                const korva::boleto::CodigoBarra codigo = korva::boleto::MontaCodigoBarra(boleto.titulo);
                V_DadosAgenciaBoleto = boleto.V_DadosAgenciaBoleto;
                V_PostoAgencia = boleto.V_PostoAgencia;
                V_ObservacaoBoleto = boleto.V_ObservacaoBoleto;
                VDivergenciaHomologacao = false;
                // Checked before the PDF is made and stored, so a diverging title leaves no file
                // or row. The check applies only when the receivables screen is the caller, which
                // means Recusa throws here without opening a box.
                if (ImpressaoBoletoPelaTelaTituloReceber && ValidaChaveHomologacaoBoleto) {
                    ValidaChaveHomologacaoBoleto(*this);
                    // A diverging configuration gets no boleto, and the run stops.
                    if (homologacao::ExisteDivergenciaHomologacao()) {
                        VDivergenciaHomologacao = true;
                        Recusa(QStringLiteral("Chave inválida! Não é possível gerar o boleto porque a parametrização homologada foi alterada!"));
                    }
                }
                if (!VDivergenciaHomologacao) {
                    QStringList mensagem;
                    caminho = GerarPDF(boleto, codigo, mensagem);
                    // The file must exist by now, as its bytes are read back from this path.
                    // Storing also comes before the notification, so a failed store sends nothing.
                    GravaBoletoGerado(caminho, Origem, mensagem, boleto, codigo.LinhaDigitavel, Justificativa,
                                      q.FieldByName("VALOR")->AsDecimal(), seqTitulo);
                    resultado = true;
                    // For origin "A" a failed notification makes the result false and holds back
                    // the merged print. For other origins the fresh path is handed over and the
                    // outcome of the notification is ignored.
                    if (Origem == QLatin1String("A")) {
                        resultado = GerarNotificacaoEnvioBoleto(seqTitulo, emailTitulo);
                        if (!resultado)
                            imprimeAoFinal = false;
                    } else {
                        GerarNotificacaoEnvioBoleto(seqTitulo, caminho, emailTitulo);
                        resultado = true;
                    }
                }
            } catch (...) {
                // The run ends with the title's failure on every road, for its
                // caller to tell (the e-document form logs it); titles stored
                // before this one stay stored.
                resultado = false;
                // Rethrowing also unwinds the title's lock. The loop is left at once, so the
                // remaining titles are not tried and no merged print takes place.
                throw;
            }
        }

        // 6.10
        if (adicionaLista && !caminho.isEmpty())
            Boletos << caminho;
        q.Next();
    }

    // 7: the merged print.
    if (imprimeAoFinal && Faturamento == 0)
        resultado = ImprimeBoletosGerados(Boletos);
    return resultado;
}

// Numbers the title and leaves its bank data in members for ContextoDoTitulo. For a title of the
// COM component it prints and then aborts, so the caller gets no return value and nothing is
// stored by this run.
AgenciaBoleto TF_eDocImpressaoBoleto::NumeraTitulo(platform::db::Query& q, qint64 seqTitulo,
                                                  const ParametrosBoleto& parametros)
{
    Seq_Titulo = seqTitulo;
    Codigo_Banco = q.FieldByName("CODIGO_BANCO")->AsString();
    // Kept as a QVariant, not as text, because a null tells that the title has no correspondent
    // bank, and that choice is made again below and in ContextoDoTitulo.
    Banco_Correspondente = q.FieldByName("BANCO_CORRESPONDENTE")->Value();
    conta_correspondente = q.FieldByName("SEQ_CONTA_CORRESPONDENTE")->Value();
    const AgenciaBoleto agencia = LeAgenciaBoleto(q.FieldByName("SEQ_CONTA_CORRENTE_DEFAULT")->Value(), conta_correspondente);
    // The number is taken before the range is checked, so the warning reflects the range as it
    // stands after this title.
    NumeroBoletoTitulo = GeraNossoNumeroTitulo(seqTitulo);

    // The range warning never stops the boleto.
    if (Banco_Correspondente.isValid() && !Banco_Correspondente.isNull())
        VerificaFaixaNossoNumero(Banco_Correspondente, conta_correspondente);
    else
        VerificaFaixaNossoNumero(q.FieldByName("CODIGO_BANCO")->Value(), q.FieldByName("SEQ_CONTA_CORRENTE_DEFAULT")->Value());

    // Accounts of the COM component print this one title and end the run.
    if (q.FieldByName("UTILIZA_COBREBEMX")->AsInteger() == 1) {
        // For this bank the COM component receives the number without its first character: "12345"
        // goes in as "2345". The shortened value stays in the member only and is not written back
        // to the title.
        if (Codigo_Banco == QLatin1String("104"))
            NumeroBoletoTitulo.remove(0, 1);
        ImprimeBoletoCobreBemX(parametros);
        // This call sits outside GerarBoleto's try block, so the abort goes straight to that
        // method's caller.
        platform::Abort();
    }
    return agencia;
}

// The server procedure assigns the number and returns nothing, so the result is read back from the
// title row once the commit is done. A title without a number comes back as an empty string.
QString TF_eDocImpressaoBoleto::GeraNossoNumeroTitulo(qint64 SequencialTitulo)
{
    platform::db::Transaction transacao(korva::BancoCompartilhado());
    platform::db::Query bloco(&korva::BancoCompartilhado());
    // The server's block commits the whole connection.
    bloco.EndsWithCommit = true;
    bloco.SQL().SetText(QStringLiteral("CALL pkg_titulo_receber.geranossonumero(:p_sequencial_titulo_receber)"));
    bloco.ParamByName(QStringLiteral("p_sequencial_titulo_receber"))->SetAsInteger(SequencialTitulo);
    bloco.ExecSQL();
    transacao.Commit();
    return korva::RetornaValorCampo(QStringLiteral("KORVA_FIN.TITULO_RECEBER"), QStringLiteral("NUMERO_TITULO_BANCO"),
                                    QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), QString(), SequencialTitulo)
        .toString();
}

// Returns the path of the temporary file and hands the instruction message back through the last
// parameter, for GravaBoletoGerado to store.
QString TF_eDocImpressaoBoleto::GerarPDF(const BoletoComposto& boleto, const korva::boleto::CodigoBarra& codigo,
                                         QStringList& MensagemInstrucao)
{
    MensagemInstrucao = korva::boleto::MensagemInstrucao(boleto.titulo);
    const QString nome = korva::boleto::NomeArquivoBoleto(boleto.titulo, platform::Clock::Now());
    // The lambda writes to the path it receives, not to a name of its own: where the file goes is
    // decided by GravaBoletoTemporario.
    return GravaBoletoTemporario(nome, [&](const QString& novo) { korva::boleto::GravaPdfBoleto(boleto.titulo, codigo, novo); });
}

void TF_eDocImpressaoBoleto::GravaBoletoGerado(const QString& Caminho, const QString& Origem,
                                               const QStringList& MensagemCompleta, const BoletoComposto& boleto,
                                               const QString& LinhaDigitavel, const QString& Justificativa,
                                               const Decimal& Valor, qint64 SequencialTitulo)
{
    // The file is read completely before the transaction opens, so an unreadable one raises its
    // exception with the database untouched.
    QFile arquivo(Caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw platform::Exception(QStringLiteral("Não foi possível ler o boleto gerado em \"%1\".").arg(Caminho));
    const QByteArray pdf = arquivo.readAll();
    const QString nome = QFileInfo(Caminho).fileName();

    // One transaction per title: the boleto row and the title's line together.
    platform::db::Transaction transacao(korva::BancoCompartilhado());
    korva::registros::TitulosReceber titulos(korva::BancoCompartilhado());
    const qint64 itemSerasa = static_cast<qint64>(ID_SERASA_PEFIN_ITEM);
    // A set item id sends the boleto to the Serasa item and nowhere else: no stored-boleto row is
    // written and the title's own line stays as it was. Origin, value, justification and the full
    // message are used only on the other branch.
    if (itemSerasa != 0) {
        korva::registros::BoletoItemSerasa item;
        item.boletoImpresso = pdf;
        item.nomeArquivo = nome;
        item.linhaDigitavel = LinhaDigitavel;
        item.linhasInstrucao = boleto.linhasInstrucao;
        item.localPagamento = boleto.localPagamento70;
        titulos.GravaBoletoItemSerasa(transacao, itemSerasa, item);
    } else {
        BoletoArmazenado linha;
        linha.sequencialTituloReceber = SequencialTitulo;
        linha.nomeArquivo = nome;
        linha.boletoImpresso = pdf;
        linha.origem = Origem;
        linha.valorBoleto = Valor;
        linha.linhasInstrucao = boleto.linhasInstrucao;
        linha.mensagemCompleta = MensagemCompleta.join(QStringLiteral("\r\n"));
        linha.justificativa = Justificativa;
        GravaBoletoArmazenado(transacao, linha);
        // Goes through the same transaction as the boleto row, so the title does not show a line
        // whose boleto was not stored.
        titulos.GravaLinhaDigitavel(transacao, SequencialTitulo, LinhaDigitavel);
    }
    // The last step on both branches; an exception in either write skips it.
    transacao.Commit();
}

QString TF_eDocImpressaoBoleto::NomeArquivoBoletoTitulo(qint64 SequencialTitulo) const
{
    // The separators are stripped and 14 digits remain, so title 123 gives "Tit123", those digits
    // and ".pdf". Two names for the same title differ only if they are made in different seconds.
    const QString momento = korva::FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), platform::Clock::Now());
    return QStringLiteral("Tit") + QString::number(SequencialTitulo) + korva::SomenteNumeros(momento) + QStringLiteral(".pdf");
}

// An empty result covers three cases: no stored row, a row without bytes, and a file that could
// not be written. GerarBoleto answers each of them by locking the title and looking again or
// making the boleto.
QString TF_eDocImpressaoBoleto::carregarBoleto(qint64 SequencialTitulo)
{
    // A database failure reaches the caller; a file that cannot be written gives nothing.
    const auto boleto = BoletoMaisRecente(SequencialTitulo);
    // A row without its file is no stored boleto: the title's boleto is made again.
    if (!boleto || boleto->boletoImpresso.isEmpty())
        return {};
    try {
        QString nome = boleto->nomeArquivo.trimmed();
        // A row stored without a file name gets one made from the title and the current time.
        if (nome.isEmpty())
            nome = NomeArquivoBoletoTitulo(SequencialTitulo);
        return GravaBoletoTemporario(nome, boleto->boletoImpresso);
    } catch (const std::exception&) {
        return {};
    }
}

// Works from the store alone and makes no boleto. False stands for a title without one as well as
// for any std::exception, database failures included, so the caller cannot tell them apart.
bool TF_eDocImpressaoBoleto::ImprimeBoletoGerado(qint64 SequencialTitulo, bool Visualizar)
{
    try {
        const QString caminho = carregarBoleto(SequencialTitulo);
        if (caminho.isEmpty())
            return false;
        if (Visualizar)
            korva::MostraArquivo(caminho);
        else
            korva::ImprimeArquivo(caminho);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TF_eDocImpressaoBoleto::ModoEmissaoVisualiza()
{
    platform::db::Query q(&korva::BancoCompartilhado());
    // The database user is matched to the employee with case and outer blanks ignored on both
    // sides. No matching employee counts as not viewing.
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT modo_emissao_documento_edoc
  FROM korva_rh.funcionario
 WHERE upper(trim(username)) = upper(trim(korva.usuario())))SQL"));
    q.Open();
    return !q.IsEmpty() && q.Fields(0)->AsString() == QLatin1String("V");
}

bool TF_eDocImpressaoBoleto::ImprimeBoletosGerados(const QStringList& Boletos)
{
    try {
        const bool visualiza = ModoEmissaoVisualiza();
        // The merged file lives in the private folder, never in the shared one.
        QString caminho = CaminhoBoletoTemporario(QStringLiteral("Merge.pdf"));
        if (!Boletos.isEmpty())
            caminho = GravaBoletoTemporario(QStringLiteral("Merge.pdf"),
                                            [&](const QString& novo) { platform::pdf::MergePdfs(Boletos, novo); });
        // Printing needs both conditions: a user mode other than "V" and Imprimir different from
        // 0. With Imprimir at 1, a user in mode "V" still gets the file on screen.
        if (visualiza || Imprimir == 0)
            korva::MostraArquivo(caminho);
        else
            korva::ImprimeArquivo(caminho);
        return true;
    } catch (const std::exception&) {
        // A failed merge, display or print becomes a false result; the boletos were stored earlier
        // and are not affected.
        return false;
    }
}

void TF_eDocImpressaoBoleto::VerificaFaixaNossoNumero(const QVariant& Banco, const QVariant& SequencialConta)
{
    // The namespace is spelled out because this member has the same name and would hide the free
    // function. The hook is tested when the message arrives, so an unset one drops the warning
    // quietly.
    korva::impressao::VerificaFaixaNossoNumero(Banco, SequencialConta, [this](const QString& texto) {
        if (MostraMensagemFaixa)
            MostraMensagemFaixa(texto);
    });
}

bool TF_eDocImpressaoBoleto::VisualizaDuplicatas()
{
    // Closing and reopening runs the query again, so the preview shows the current rows and not
    // those of an earlier call.
    Q_Duplicata->Close();
    Q_Duplicata->Open();
    if (Q_Duplicata->IsEmpty())
        return false;
    // Created without an owner, so the unique_ptr is what deletes the preview once Execute returns
    // or throws.
    std::unique_ptr<TF_Preview> previa(CreateForm<TF_Preview>(nullptr));
    previa->Execute(ppRpDuplicata->Relatorio());
    return true;
}
