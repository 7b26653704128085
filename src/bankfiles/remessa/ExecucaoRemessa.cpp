/*
 * Runs one remittance from the items query to the finished file. Executa checks all items, then
 * locks the payment row, settles the path, has the layout write the records to a temporary file,
 * and marks the payment as sent before the file gets its final name. The layout calls back into
 * this object for the items, for rejections and for writing lines. The open file and the error
 * flag live in estado_, shared with the file check, while the path, the file name and the user's
 * consent to overwrite pass between the steps as members. Refusals end in Abort.
 */
#include "src/bankfiles/remessa/ExecucaoRemessa.h"

#include "host/host_api.h"
#include "platform/core/ConexaoPerdida.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "src/bankfiles/remessa/CamposRemessa.h"
#include "src/bankfiles/remessa/EstadoRemessa.h"
#include "src/bankfiles/remessa/LogRemessa.h"
#include "src/bankfiles/remessa/TextoRemessa.h"
#include "src/bankfiles/remessa/U_Relatorio_Log_Remessa_Pagfor.h"
#include "src/bankfiles/remessa/U_ValidaArquivoRemessa.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/RotinasBanco.h"

#include <QDir>
#include <QFileInfo>

#include <memory>

using korva::host::TF_Enviar_Pagamento_Banco;
using korva::host::TF_Enviar_Pagamento_Banco_Senha;
using platform::db::Query;
using platform::db::Transaction;
namespace ui = platform::ui;

namespace korva::remessa {

namespace {

QString Texto(const platform::db::DataSet& dados, const char* campo)
{
    return dados.FieldByName(QString::fromLatin1(campo))->AsString();
}

double Numero(const platform::db::DataSet& dados, const char* campo)
{
    return dados.FieldByName(QString::fromLatin1(campo))->AsFloat();
}

// A setting that is absent, null or anything but 1 means no check.
bool ConfiguracaoPedeCnpjCpf()
{
    const QVariant valor = RetornaConfig(QStringLiteral("validar_cnpj_cpf"));
    return valor.isValid() && !valor.isNull() && valor.toDouble() == 1.0;
}

// The chosen or built path with its file name in upper case. Only the name:
// folders keep their case, which matters on this system's file systems.
QString CaminhoEmMaiusculas(const QString& caminho)
{
    const QFileInfo info(caminho);
    const QString nome = info.fileName();
    // Cuts by the length of the original name, so the folder part stays as typed:
    // "/dados/Envio/pg0507.txt" becomes "/dados/Envio/PG0507.TXT".
    return caminho.left(caminho.size() - nome.size()) + nome.toUpper();
}

// The folder comes from a table any user can change: only an absolute folder
// that exists is written into.
bool PastaUtilizavel(const QString& pasta)
{
    // A relative folder would depend on the directory the program happens to run in.
    return QDir::isAbsolutePath(pasta) && QFileInfo(pasta).isDir();
}

QString MensagemDe(const std::exception& erro)
{
    // The platform's exceptions carry their text as a QString. Others have just what(), read in
    // the local encoding.
    const auto* excecao = dynamic_cast<const platform::Exception*>(&erro);
    return excecao ? excecao->Message() : QString::fromLocal8Bit(erro.what());
}

// Something is there, a dangling link included.
bool OcupaOCaminho(const QString& caminho)
{
    const QFileInfo info(caminho);
    // exists() follows a link and is false when its target is gone, so the link itself is asked
    // for too.
    return info.exists() || info.isSymLink();
}

}  // namespace

// Today is taken once here, so a run that passes midnight keeps one date throughout.
ExecucaoRemessa::ExecucaoRemessa(TF_Enviar_Pagamento_Banco& envio, TF_Enviar_Pagamento_Banco_Senha& senha,
                                 TEstadoRemessa& estado)
    : envio_(envio), senha_(senha), estado_(estado), hoje_(platform::Clock::Today())
{
}

Query& ExecucaoRemessa::Itens() { return envio_.Q_Arquivo(); }

QDate ExecucaoRemessa::DataPagamento() const
{
    return DataDoCampo(*envio_.Q_Pagamento().FieldByName("DATA_PAGAMENTO"));
}

void ExecucaoRemessa::Executa(LeiauteRemessa& leiaute)
{
    // Comes first because the steps below read opcoes_: the program tag of the statements, the
    // variant and the checks asked for.
    opcoes_ = leiaute.Opcoes();
    auto& pagamento = envio_.Q_Pagamento();
    IniciaLogRemessa(estado_, Numero(pagamento, "SEQUENCIAL_PAGAMENTO"));

    ReabreItens();
    // VALOR_TOTAL is read from the row the freshly opened query stands on, before the validation
    // moves through the items.
    const std::int64_t totalItens = Itens().FieldByName("VALOR_TOTAL")->AsDecimal().ToCents();
    senha_.SetValorTotalPagamento(opcoes_.Total == TotalEsperado::ValorTotalDosItens ? totalItens / 100.0 : 0.0);
    estado_.ErroRemessa = 0;

    // All items are checked before the run is stopped, so the listing shows every rejection at
    // once and not just the first.
    ValidaItens(leiaute);
    if (LogRemessaPossuiRejeicoes(estado_, opcoes_.Programa)) {
        // Set ahead of ParaComLog, which leaves through Abort, so that the shared state already
        // tells of the refusal.
        estado_.ErroRemessa = 1;
        ParaComLog();
    }

    // The payment stays locked from its check until it is marked sent, so a
    // second run (another window, another process) is refused before it
    // names or writes a second file of it.
    Transaction transacao(BancoCompartilhado());
    TravaPagamento();
    // Leaves before Commit, with nothing written and the payment unchanged.
    if (!DefineArquivo())
        return;
    GravaArquivo(leiaute, caminho_);
    auto& arquivo = estado_.ArquivoRemessa;
    if (estado_.ErroRemessa != 0) {
        // The check refused the file: it is never left for the bank.
        arquivo.Descarta();
        return;
    }
    try {
        // The destination is tested while the payment can still stay unsent: a failure here goes
        // to the handlers below, which discard the file and skip the commit.
        arquivo.ConfereDestino(CriacaoDoDestino());
        MarcaComoEnviado();
        // The commit comes before the file gets its final name. If the run breaks off between the
        // two, the payment is marked and the temporary file remains, and no file stands ready for
        // the bank with its payment still open to be sent again.
        transacao.Commit();
    } catch (const platform::EConexaoPerdida&) {
        // This handler has to stand before the general one. It drops the file and passes the lost
        // connection on to the caller, without the message about the payment.
        arquivo.Descarta();
        throw;
    } catch (const std::exception& erro) {
        arquivo.Descarta();
        ui::MessageDlg(QStringLiteral("O arquivo ") + caminho_ + QStringLiteral(" não foi gerado: o pagamento ")
                           + FloatToStr(Numero(envio_.Q_Pagamento(), "SEQUENCIAL_PAGAMENTO"))
                           + QStringLiteral(" não pôde ser marcado como enviado.\r") + MensagemDe(erro),
                       ui::mtError, ui::mbOK);
        platform::Abort();
    }
    PublicaArquivo();
    ui::MessageDlg(QStringLiteral("Arquivo ") + caminho_ + QStringLiteral(" gerado !"), ui::mtInformation,
                   ui::mbOK);
}

// Asked when the temporary file is opened, when the destination is tested and when the file is
// published, so the three follow one rule. Needs Assign to have run, since it compares the
// destination. If the user accepted "pg0507.txt" and the destination is "PG0507.TXT", the consent
// does not carry over and the file must be new.
TArquivoRemessa::Criacao ExecucaoRemessa::CriacaoDoDestino() const
{
    // The name in upper case may be another file than the one the user chose.
    const bool substitui = substituicaoAceita_ && estado_.ArquivoRemessa.Destino() == caminho_;
    return substitui ? TArquivoRemessa::Criacao::SubstituiExistente : TArquivoRemessa::Criacao::SomenteNovo;
}

// Reads the situation again under the lock, since the window's own query may date from before
// another run sent this payment. The lock is held by the transaction opened in Executa and lasts
// until that one ends.
void ExecucaoRemessa::TravaPagamento()
{
    const double sequencial = Numero(envio_.Q_Pagamento(), "SEQUENCIAL_PAGAMENTO");
    const QString pagamento = FloatToStr(sequencial);
    Query q(&BancoCompartilhado());
    q.SQL().SetText(QStringLiteral("SELECT /*%1*/ situacao, nome_arquivo FROM korva_fin.pagamento_eletronico"
                                   " WHERE sequencial_pagamento = :sequencial FOR UPDATE NOWAIT")
                        .arg(opcoes_.Programa));
    q.ParamByName(QStringLiteral("sequencial"))->SetAsFloat(sequencial);
    try {
        q.Open();
    } catch (const platform::EDatabaseError& erro) {
        // 55P03 is PostgreSQL's code for a lock that NOWAIT could not get: another session holds
        // the row. Other database errors go on to the caller.
        if (erro.SqlState() != QStringLiteral("55P03"))
            throw;
        ui::MessageDlg(QStringLiteral("O pagamento ") + pagamento
                           + QStringLiteral(" está sendo enviado por outro usuário neste momento. Nenhum arquivo foi gerado."),
                       ui::mtWarning, ui::mbOK);
        platform::Abort();
    }
    // A payment row that no longer exists gives an empty situation, which is refused like any
    // value but "A".
    const QString situacao = q.IsEmpty() ? QString() : Texto(q, "SITUACAO");
    if (situacao != QStringLiteral("A")) {
        const QString arquivo = q.IsEmpty() ? QString() : Texto(q, "NOME_ARQUIVO");
        QString motivo = QStringLiteral(" não está mais aprovado para envio");
        if (situacao == QStringLiteral("E"))
            motivo = arquivo.isEmpty() ? QStringLiteral(" já foi enviado")
                                       : QStringLiteral(" já foi enviado no arquivo ") + arquivo;
        ui::MessageDlg(QStringLiteral("O pagamento ") + pagamento + motivo
                           + QStringLiteral(". Nenhum arquivo foi gerado."),
                       ui::mtWarning, ui::mbOK);
        platform::Abort();
    }
}

void ExecucaoRemessa::PublicaArquivo()
{
    auto& arquivo = estado_.ArquivoRemessa;
    try {
        // No discard on failure here, unlike the earlier steps: with the payment committed as
        // sent, the temporary file is the one copy of what was written.
        arquivo.Publica(CriacaoDoDestino());
    } catch (const std::exception& erro) {
        // The payment is marked sent already: the written file is kept under
        // its temporary name for the user to deliver.
        ui::MessageDlg(QStringLiteral("O pagamento foi marcado como enviado, mas o arquivo ficou com o nome ")
                           + arquivo.Caminho() + QStringLiteral(".\r") + MensagemDe(erro),
                       ui::mtError, ui::mbOK);
        platform::Abort();
    }
}

void ExecucaoRemessa::ReabreItens(const QStringList& condicoes, const std::function<void(Query&)>& parametros)
{
    auto& itens = Itens();
    auto& pagamento = envio_.Q_Pagamento();
    // The lot filter goes first: it holds pointers to fields of the query about to be closed, and
    // would hide rows of the new result.
    MostraTodosOsItens();
    // Cleared until the query has opened, so that after a failed Open LeTodosOsItens does not take
    // the items as read.
    todosOsItensLidos_ = false;
    itens.Close();
    itens.SQL().BeginUpdate();
    itens.SQL().Clear();
    // The text starts again from the window's base statement, so conditions of an earlier call do
    // not pile up. Added lines go at its end and must be valid there.
    itens.SQL().SetText(envio_.TextoSQLArquivo());
    for (const QString& linha : condicoes)
        itens.SQL().Add(linha);
    itens.SQL().EndUpdate();
    itens.ParamByName(QStringLiteral("sequencial_pagamento"))->SetAsFloat(Numero(pagamento, "SEQUENCIAL_PAGAMENTO"));
    itens.ParamByName(QStringLiteral("data_pagamento"))
        ->SetAsDateTime(pagamento.FieldByName("DATA_PAGAMENTO")->AsDateTime());
    if (parametros)
        parametros(itens);
    itens.Open();
    // True for the plain call alone. With conditions or parameters of the caller the rows may be a
    // subset, and LeTodosOsItens then queries again.
    todosOsItensLidos_ = condicoes.isEmpty() && !parametros;
}

void ExecucaoRemessa::LeTodosOsItens()
{
    if (!todosOsItensLidos_ || !Itens().Active())
        ReabreItens();
}

// Narrows the rows already read instead of querying again for each lot. Without a finalidade it
// shows the items whose FINALIDADE_DOC is null, not those of every purpose.
void ExecucaoRemessa::MostraItensDoLote(const QString& modalidade, const std::optional<QString>& finalidade)
{
    auto& itens = Itens();
    itens.SetFiltered(false);
    // Looked up once, not for every row. The filter outlives this call, so it captures the
    // pointers and both arguments by copy.
    const platform::db::Field* campoModalidade = itens.FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO"));
    const platform::db::Field* campoFinalidade = itens.FieldByName(QStringLiteral("FINALIDADE_DOC"));
    // As the server compares: a null never equals a text.
    itens.OnFilterRecord = [=](platform::db::DataSet&, bool& aceita) {
        aceita = !campoModalidade->IsNull() && campoModalidade->AsString() == modalidade
                 && (finalidade ? !campoFinalidade->IsNull() && campoFinalidade->AsString() == *finalidade
                                : campoFinalidade->IsNull());
    };
    itens.SetFiltered(true);
}

void ExecucaoRemessa::MostraTodosOsItens()
{
    auto& itens = Itens();
    if (!itens.OnFilterRecord)
        return;
    // Switched off before the function is removed, so the dataset is not left filtering without
    // one.
    itens.SetFiltered(false);
    itens.OnFilterRecord = nullptr;
}

void ExecucaoRemessa::ValidaItens(LeiauteRemessa& leiaute)
{
    // Must be settled before LeDadosDosItens, which gathers supplier codes just when this is true.
    // The setting is not even read when the layout does not ask for the check.
    validaCnpjCpf_ = opcoes_.ValidaCnpjCpf && ConfiguracaoPedeCnpjCpf();
    LeDadosDosItens();
    auto& itens = Itens();
    itens.First();
    while (!itens.Eof()) {
        ValidaItemComum();
        // The layout sees the current row and must leave the dataset on it, as the loop moves on
        // from there.
        leiaute.ValidaItem(*this);
        itens.Next();
    }
}

// What the common checks need of every title and supplier of the run, read
// in one statement each instead of one per item.
void ExecucaoRemessa::LeDadosDosItens()
{
    // Emptied so that a further run on the same object does not judge by the titles and suppliers
    // of the one before.
    titulosLiquidados_.clear();
    tiposPessoa_.clear();
    QStringList titulos, fornecedores;
    auto& itens = Itens();
    for (itens.First(); !itens.Eof(); itens.Next()) {
        if (Texto(itens, "TIPO") != QStringLiteral("D"))
            continue;
        // The 'f' format with no decimals keeps long numbers whole: by default 1234567 would come
        // out as "1.23457e+06".
        titulos << QString::number(Numero(itens, "SEQUENCIAL_TITULO_PAGAR"), 'f', 0);
        if (validaCnpjCpf_)
            fornecedores << QString::number(Numero(itens, "CODIGO_FORNECEDOR"), 'f', 0);
    }
    if (!titulos.isEmpty()) {
        Query liquidados(&BancoCompartilhado());
        liquidados.SQL().SetText(QStringLiteral("SELECT /*%1*/ sequencial_titulo_pagar, codigo_fornecedor"
                                                "  FROM korva_fin.titulo_pagar"
                                                " WHERE sequencial_titulo_pagar = ANY (CAST(:titulos AS numeric[]))"
                                                "   AND data_baixa IS NOT NULL")
                                     .arg(opcoes_.Programa));
        // The keys travel as one PostgreSQL array text, such as {101,102}, so the statement has a
        // single parameter however many items there are.
        liquidados.ParamByName(QStringLiteral("titulos"))->SetAsString(u'{' + titulos.join(u',') + u'}');
        for (liquidados.Open(); !liquidados.Eof(); liquidados.Next())
            titulosLiquidados_.insert(Numero(liquidados, "SEQUENCIAL_TITULO_PAGAR"),
                                      Numero(liquidados, "CODIGO_FORNECEDOR"));
    }
    // Empty when the document check is off, which saves the query. Codes repeated by several
    // titles of one supplier do no harm inside ANY.
    if (!fornecedores.isEmpty()) {
        Query tipos(&BancoCompartilhado());
        tipos.SQL().SetText(QStringLiteral("SELECT /*%1*/ codigo_fornecedor, tipo_pessoa FROM korva_mat.fornecedor"
                                           " WHERE codigo_fornecedor = ANY (CAST(:fornecedores AS numeric[]))")
                                .arg(opcoes_.Programa));
        tipos.ParamByName(QStringLiteral("fornecedores"))->SetAsString(u'{' + fornecedores.join(u',') + u'}');
        for (tipos.Open(); !tipos.Eof(); tipos.Next())
            tiposPessoa_.insert(Numero(tipos, "CODIGO_FORNECEDOR"), Texto(tipos, "TIPO_PESSOA"));
    }
    itens.First();
}

void ExecucaoRemessa::ValidaItemComum()
{
    auto& itens = Itens();
    const bool titulo = Texto(itens, "TIPO") == QStringLiteral("D");
    if (titulo) {
        const double sequencial = Numero(itens, "SEQUENCIAL_TITULO_PAGAR");
        const auto liquidado = titulosLiquidados_.constFind(sequencial);
        // Logged with the supplier read from the settled title, not with the one on the item.
        if (liquidado != titulosLiquidados_.cend())
            Rejeita(QStringLiteral("Título já está liquidado!"), sequencial, liquidado.value());
    }
    if (titulo && validaCnpjCpf_) {
        const QString cgc = Texto(itens, "CGC_FORNECEDOR");
        // A supplier not found in the map gives an empty type and is checked as a company. Both
        // kinds of number come from the CGC_FORNECEDOR column.
        if (tiposPessoa_.value(Numero(itens, "CODIGO_FORNECEDOR")) == QStringLiteral("F")) {
            senha_.CheckCPF1().SetCPF(cgc);
            if (!senha_.CheckCPF1().Valid())
                Rejeita(QStringLiteral("CPF ") + cgc + QStringLiteral(" está inválido!"));
        } else {
            senha_.CheckCGC1().SetCGC(cgc);
            if (!senha_.CheckCGC1().Valid())
                Rejeita(QStringLiteral("CNPJ ") + cgc + QStringLiteral(" está inválido!"));
        }
    }
    // Depending on the layout the modality is required of every item, of titles alone or of none.
    // A value of blanks counts as missing.
    const bool exigeModalidade = opcoes_.Modalidade == ModalidadeExigida::TodosItens
                                 || (opcoes_.Modalidade == ModalidadeExigida::SomenteTitulos && titulo);
    if (exigeModalidade && Texto(itens, "MODALIDADE_PAGAMENTO").trimmed().isEmpty())
        Rejeita(opcoes_.MensagemModalidade);
}

void ExecucaoRemessa::Rejeita(const QString& mensagem)
{
    auto& itens = Itens();
    Rejeita(mensagem, Numero(itens, "SEQUENCIAL_TITULO_PAGAR"), Numero(itens, "CODIGO_FORNECEDOR"));
}

void ExecucaoRemessa::Rejeita(const QString& mensagem, double sequencialTituloPagar, double codigoFornecedor)
{
    // Logs and returns, so checking goes on with the same item and the next ones. Executa stops
    // the run later, when it asks the log for rejections.
    GravaLogRemessaPagfor(estado_, mensagem, sequencialTituloPagar, codigoFornecedor);
}

void ExecucaoRemessa::ParaComLog()
{
    auto& pagamento = envio_.Q_Pagamento();
    // The form belongs to the pointer inside this block, so it is gone before the cancel message
    // appears.
    try {
        std::unique_ptr<TF_Relatorio_Log_Remessa_Pagfor> relatorio(
            ui::CreateForm<TF_Relatorio_Log_Remessa_Pagfor>(envio_.Janela()));
        relatorio->QRLabel2->SetCaption(QStringLiteral("Empresa: ") + Texto(pagamento, "RAZAO_SOCIAL_EMPRESA"));
        relatorio->QRLabel3->SetCaption(QStringLiteral("Data Pagamento: ") + DateToStr(DataPagamento()));
        relatorio->QRLabel11->SetCaption(QStringLiteral("Número Pagamento: ")
                                         + FloatToStr(Numero(pagamento, "SEQUENCIAL_PAGAMENTO")));
        relatorio->Q_Relatorio.Close();
        // Limits the listing to the rows this run logged.
        relatorio->Q_Relatorio.ParamByName(QStringLiteral("ID_EXECUCAO_REMESSA"))
            ->SetAsFloat(estado_.IdExecucaoRemessa);
        relatorio->Q_Relatorio.Open();
        relatorio->Preview();
    } catch (...) {
        // The refusal stands whether or not the listing could be shown.
    }
    ui::MessageDlg(QStringLiteral("Envio do arquivo cancelado !"), ui::mtInformation, ui::mbOK);
    platform::Abort();
}

// Steps of the name, the folder and an existing file; false when the run ends
// here without a word (a payment of variant A without items).
bool ExecucaoRemessa::DefineArquivo()
{
    auto& parametro = envio_.Q_Parametro();
    const bool exigeItens = opcoes_.Variante == VarianteRemessa::A;
    const auto semItens = [this] {
        Itens().First();
        return Itens().IsEmpty();
    };
    // Layouts differ in when they look for items: here, before a name is made, or at the end of
    // the function, after the user may have been asked for another name. Variant B does not look
    // at all.
    if (exigeItens && !opcoes_.SemItensAposONome && semItens())
        return false;
    // An account without its parameter row has nothing to write the file with.
    if (parametro.IsEmpty())
        ExigeDiretorio();
    diretorio_ = Texto(parametro, "DIRETORIO_ARQUIVO_REMESSA");
    if (diretorio_.trimmed().isEmpty()) {
        // No folder configured for the account: the user says where, once.
        NomeiaArquivo();
        // Needs the name made just before, which the dialog offers as its suggestion.
        PerguntaOndeGravar();
    } else {
        // Variant A makes the name before the folder is checked and variant B after it, so in B an
        // unusable folder ends the run without the counter query being opened.
        if (opcoes_.Variante == VarianteRemessa::A)
            NomeiaArquivo();
        if (!PastaUtilizavel(diretorio_))
            ExigeDiretorio();
        if (opcoes_.Variante == VarianteRemessa::B)
            NomeiaArquivo();
    }
    EscolheOutroNomeSeExiste();
    return !(exigeItens && opcoes_.SemItensAposONome && semItens());
}

void ExecucaoRemessa::PerguntaOndeGravar()
{
    auto& dialogo = senha_.OpenDialog1();
    dialogo.SetFileName(QDir(QDir::homePath()).filePath(QFileInfo(caminho_).fileName()));
    // Cancelling the dialog ends the run.
    if (!dialogo.Execute())
        platform::Abort();
    const QString escolhido = dialogo.FileName();
    // absolutePath() would complete a relative choice from the working directory and let it pass
    // the folder test, so the choice itself must be absolute as well.
    if (escolhido.trimmed().isEmpty() || !PastaUtilizavel(QFileInfo(escolhido).absolutePath())
        || !QDir::isAbsolutePath(escolhido))
        ExigeDiretorio();
    caminho_ = escolhido;
    diretorio_ = QFileInfo(escolhido).absolutePath();
    // The name later stored on the payment follows the user's choice, without folder and last
    // extension: "lote.a.txt" gives "lote.a".
    nomeArquivo_ = QFileInfo(caminho_).completeBaseName();
}

void ExecucaoRemessa::ExigeDiretorio()
{
    ui::MessageDlg(QStringLiteral("É necessário parametrizar o diretório do arquivo de remessa!"), ui::mtError,
                   ui::mbOK);
    platform::Abort();
}

void ExecucaoRemessa::NomeiaArquivo()
{
    auto& remessa = envio_.Q_Remessa();
    // Closed and opened again so that the counter is read for this payment's date at the moment of
    // naming.
    remessa.Close();
    remessa.ParamByName(QStringLiteral("data"))
        ->SetAsDateTime(envio_.Q_Pagamento().FieldByName("DATA_PAGAMENTO")->AsDateTime());
    remessa.Open();
    const QString contador = FloatToStr(Numero(remessa, "REMESSA"));
    // Day and month are those of the run, while the counter was queried by payment date. On 5 July
    // with counter 3 the name is "PG050703".
    nomeArquivo_ = QStringLiteral("PG") + FormatDateTime(QStringLiteral("dd"), hoje_)
                   + FormatDateTime(QStringLiteral("mm"), hoje_) + CompletaZerosEsquerda(contador, 2);
    caminho_ = QDir(diretorio_).filePath(nomeArquivo_ + opcoes_.Extensao);
}

void ExecucaoRemessa::EscolheOutroNomeSeExiste()
{
    // Consent given for an earlier file must not let this one overwrite anything.
    substituicaoAceita_ = false;
    // The layout's own setting decides if it has one. Otherwise variant B asks until the name is
    // free and variant A asks once.
    const bool perguntaAteNomeLivre = opcoes_.PerguntaAteNomeLivre.value_or(opcoes_.Variante == VarianteRemessa::B);
    while (OcupaOCaminho(caminho_)) {
        ui::MessageDlg(QStringLiteral("O arquivo ") + caminho_
                           + QStringLiteral(" já existe no diretório! Por favor, digite outro nome!"),
                       ui::mtWarning, ui::mbOK);
        auto& dialogo = senha_.OpenDialog1();
        dialogo.SetFileName(caminho_);
        if (!dialogo.Execute())
            platform::Abort();
        caminho_ = dialogo.FileName();
        nomeArquivo_ = QFileInfo(caminho_).completeBaseName();
        if (!perguntaAteNomeLivre) {
            // Asked once: the file the user picks is the one to write, even an existing one.
            substituicaoAceita_ = true;
            break;
        }
    }
}

void ExecucaoRemessa::GravaArquivo(LeiauteRemessa& leiaute, const QString& caminho)
{
    caminho_ = caminho;
    auto& arquivo = estado_.ArquivoRemessa;
    // Comes before CriacaoDoDestino, which compares the destination set here with caminho_.
    arquivo.Assign(CaminhoEmMaiusculas(caminho_));
    arquivo.RewriteTemporario(CriacaoDoDestino());

    // The flag and the totals start from zero before the layout writes, since it adds to them
    // record by record and the check afterwards receives the same state.
    estado_.ErroRemessa = 0;
    estado_.QuantidadeTitulosGerados = 0;
    senha_.SetValorTotalGerado(0);
    QString falha;
    try {
        leiaute.GravaRegistros(*this);
        // Closed inside the try, so that an error in closing the file counts as a failed write
        // too.
        arquivo.CloseFile();
    } catch (const std::exception& erro) {
        arquivo.Abandona();
        const auto* excecao = dynamic_cast<const platform::Exception*>(&erro);
        falha = MensagemDe(erro);
    }

    if (!falha.isEmpty()) {
        // The file is incomplete: it is never counted as sent.
        estado_.ErroRemessa = 1;
        ui::MessageDlg(QStringLiteral("Erro na gravação do arquivo ") + caminho_ + QStringLiteral(":\r") + falha,
                       ui::mtError, ui::mbOK);
    }
    // Runs after a failed write as well, so the file is discarded further down and not before.
    // Executa reads ErroRemessa afterwards to decide whether the file may go on.
    ValidaArquivoRemessa(envio_, senha_, estado_);
    if (!falha.isEmpty()) {
        arquivo.Descarta();
        platform::Abort();
    }
}

void ExecucaoRemessa::Grava(const QString& registro) { estado_.ArquivoRemessa.WriteLn(registro); }

// Amounts are kept as whole cents and divided just for display: 12345 shows as 123.45.
void ExecucaoRemessa::DefineValorGerado(std::int64_t centavos) { senha_.SetValorTotalGerado(centavos / 100.0); }

// The counter of the payment's own account, the file's name and the sent
// situation change together or not at all.
void ExecucaoRemessa::MarcaComoEnviado()
{
    auto& banco = BancoCompartilhado();
    auto& pagamento = envio_.Q_Pagamento();
    Transaction transacao(banco);
    {
        // The block ends the query's life before the commit.
        Query q(&banco);
        // COALESCE starts an account whose counter is still null at 0, so its first file leaves it
        // at 1. Without it null + 1 would stay null.
        q.SQL() << QStringLiteral("UPDATE /*%1*/ KORVA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO ").arg(opcoes_.Programa)
                << QStringLiteral("   SET SEQUENCIAL_PAGA_ELETRONICO = COALESCE(SEQUENCIAL_PAGA_ELETRONICO,0) + 1 ")
                << QStringLiteral(" WHERE SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL");
        q.ParamByName(QStringLiteral("SEQUENCIAL"))->SetAsFloat(Numero(pagamento, "SEQUENCIAL_CONTA_CORRENTE"));
        q.ExecSQL();

        q.SQL().Clear();
        q.SQL() << QStringLiteral("UPDATE /*%1*/ KORVA_FIN.PAGAMENTO_ELETRONICO ").arg(opcoes_.Programa)
                << QStringLiteral("   SET NOME_ARQUIVO = :nome_arquivo_puro ")
                << QStringLiteral("WHERE SEQUENCIAL_PAGAMENTO = :sequencial_pagamento ");
        // The bare name, without folder or extension and in the case it was typed, though the file
        // itself is written in upper case.
        q.ParamByName(QStringLiteral("nome_arquivo_puro"))->SetAsString(nomeArquivo_);
        q.ParamByName(QStringLiteral("sequencial_pagamento"))->SetAsFloat(Numero(pagamento, "SEQUENCIAL_PAGAMENTO"));
        q.ExecSQL();

        q.SQL().Clear();
        // From here on TravaPagamento finds "E" and refuses the payment, naming the file stored
        // just above.
        q.SQL() << QStringLiteral("UPDATE /*%1*/ KORVA_FIN.PAGAMENTO_ELETRONICO ").arg(opcoes_.Programa)
                << QStringLiteral("   SET SITUACAO = 'E' ")
                << QStringLiteral(" WHERE SEQUENCIAL_PAGAMENTO = :sequencial_pagamento");
        q.ParamByName(QStringLiteral("sequencial_pagamento"))->SetAsFloat(Numero(pagamento, "SEQUENCIAL_PAGAMENTO"));
        q.ExecSQL();
    }
    transacao.Commit();
}

}  // namespace korva::remessa
