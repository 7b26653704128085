/*
 * Goes through the selected invoices, decides from the customer's settings which get an expedition
 * file, and queues that file as one notification per e-mail address. Envia does the filtering,
 * EnviaArquivo reads the data, renders them and writes a temporary file, and GeraNotificacao
 * attaches that file to a notification. The two public flags carry the outcome back up: the lower
 * steps set them and Envia reads them after its loop to decide on the closing message. The
 * memorizing formatter keeps the database's answers, so a repeated mask and value costs no second
 * call.
 */
#include "src/edocs/expedicao/EnvioExpedicao.h"

#include "platform/db/FieldType.h"
#include "platform/db/Query.h"
#include "src/edocs/FormatacaoBanco.h"
#include "src/edocs/expedicao/SQLExpedicao.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/integrations/api/GravacaoNotificacoes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace korva::edoc::expedicao {

namespace {

// A platform exception gives its own message; what() of the others is read as UTF-8, the encoding
// in which the renderer's number errors are thrown.
QString TextoDoErro(const std::exception& erro)
{
    if (const auto* e = dynamic_cast<const platform::Exception*>(&erro))
        return e->Message();
    return QString::fromUtf8(erro.what());
}

// Ids are held as double, and the cast drops the fraction so that 12.0 is logged as "12".
QString NumeroSemDecimais(double valor) { return QString::number(static_cast<qint64>(valor)); }

}  // namespace

QString FormatadorBancoMemorizado::Numero(const QString& mascara, double valor)
{
    // The key joins mask and value with a control character, so that "9" with "91" and "99" with
    // "1" stay apart. Seventeen significant digits keep two different doubles from sharing an
    // entry.
    const QString chave = mascara + u'\x1f' + QString::number(valor, 'g', 17);
    auto it = numeros_.constFind(chave);
    if (it != numeros_.constEnd())
        return *it;
    return numeros_.insert(chave, formatarNumeroBanco(mascara, valor)).value();
}

QString FormatadorBancoMemorizado::Data(const QString& valor, const QString& mascara)
{
    const QString chave = mascara + u'\x1f' + valor;
    auto it = datas_.constFind(chave);
    if (it != datas_.constEnd())
        return *it;
    return datas_.insert(chave, formatarDataBanco(valor, mascara)).value();
}

// The formatter is kept by reference and must outlive this object; the two callbacks are owned.
EnvioArquivosExpedicao::EnvioArquivosExpedicao(Log log, FormatadorMascaras& formatador, NumeroPedido numeroPedido)
    : log_(std::move(log)), formatador_(formatador), numeroPedido_(std::move(numeroPedido))
{
}

void EnvioArquivosExpedicao::Envia(const std::vector<NotaExpedicao>& notas)
{
    // Makes the two progress lines below appear once per call, and only when an invoice gets as
    // far as sending.
    bool configurando = false;
    for (const NotaExpedicao& nota : notas) {
        // Cleared for each invoice, so a value left by an earlier one cannot reach the test after
        // the loop.
        controlaExibicaoMSGExpedicao = 0;
        auto cliente = sql::Abre(SQLClienteExpedicao(), {{"ID_ENTIDADE", nota.idEntidadeDestinatario}});
        if (cliente->IsEmpty())
            continue;
        const QVariant layout = cliente->FieldByName("ID_LAYOUT_ARQUIVO_EXP_REC")->Value();
        QString formato;
        if (!layout.isNull()) {
            auto verifica = sql::Abre(SQLVerificaLayout(), {{"ID_LAYOUT", layout}});
            if (!verifica->IsEmpty()) {
                // Shared opening of the two refusals below, each of which logs in red and moves on
                // to the next invoice.
                const QString inicio = QStringLiteral("Arquivo Expedição não enviado porque o Layout ") +
                                       NumeroSemDecimais(layout.toDouble()) +
                                       QStringLiteral(" parametrizado nas Preferências do Cliente ") +
                                       NumeroSemDecimais(nota.idEntidadeDestinatario);
                if (verifica->FieldByName("ATIVO")->AsInteger() == 0) {
                    log_(inicio + QStringLiteral(" não está Ativo."), true);
                    continue;
                }
                if (verifica->FieldByName("EXPEDICAO")->AsInteger() == 0) {
                    log_(inicio + QStringLiteral(" não é do tipo Expedição."), true);
                    continue;
                }
                formato = verifica->FieldByName("FORMATO")->AsString();
            }
        }
        // A null or any value other than 1 leaves the customer out without a log line.
        if (cliente->FieldByName("ENVIAR_ARQUIVO_EXPEDICAO_EMAIL")->AsInteger() != 1)
            continue;
        if (!configurando) {
            log_(QStringLiteral("Configurando Layout Da Expedição para envio de email..."), false);
            log_(QStringLiteral("Carregando parâmetros..."), false);
            configurando = true;
        }
        // A layout without fields would give a query with no columns to render, so the invoice is
        // passed over.
        if (!sql::Existe(SQLLayoutCampos(), {{"ID_LAYOUT", layout}}))
            continue;
        EnviaArquivo(nota, layout.toDouble(), formato);
    }
    if (controlaExibicaoMSGExpedicao == 1 && existeAutoTexto)
        log_(QStringLiteral("Envio de email com o Layout da Expedição finalizado."), false);
}

void EnvioArquivosExpedicao::EnviaArquivo(const NotaExpedicao& nota, double idLayout, const QString& formato)
{
    auto emails = sql::Abre(SQLEmailsFaturamento(), {{"ID_ENTIDADE", nota.idEntidadeDestinatario}});
    QList<CampoConsulta> campos;
    std::vector<ColunaExpedicao> colunas;
    {
        auto q = sql::Abre(SQLLayoutCampos(), {{"ID_LAYOUT", idLayout}});
        // Both lists are filled in the same pass and order: entry i describes column i of the data
        // query, and the type flags and the rendering below rely on that match.
        for (q->First(); !q->Eof(); q->Next()) {
            campos.append({q->FieldByName("CAMPO")->AsString(), q->FieldByName("DESCRICAO")->AsString()});
            colunas.push_back({q->FieldByName("DESCRICAO")->AsString(), false, q->FieldByName("FORMATO")->AsString()});
        }
    }
    QStringList colunasDaVisao;
    {
        auto q = sql::Abre(SQLColunasDaVisao());
        for (q->First(); !q->Eof(); q->Next())
            colunasDaVisao << q->Fields(0)->AsString();
    }
    // Declared outside the try so that the handler can name the column. It stays empty when the
    // failure comes before or after the rendering.
    QString campo;
    try {
        platform::db::Query dados(&BancoCompartilhado());
        dados.SQL().SetText(SQLDadosExpedicao(campos, colunasDaVisao));
        // Format 'f' with no decimals writes the id in full; the default would turn 123456789 into
        // "1.23457e+08".
        dados.ParamByName(QStringLiteral("ID_NOTA_FISCAL"))->SetAsString(QString::number(nota.idNotaFiscal, 'f', 0));
        dados.Open();
        if (dados.IsEmpty()) {
            log_(QStringLiteral("Arquivo Layout Da Expedição não foi gerado, pois não existe dados de Expedição por "
                                "Leitora para envio do Arquivo por E-mail!"),
                 true);
            controlaExibicaoMSGExpedicao = 0;
            return;
        }
        controlaExibicaoMSGExpedicao = 1;
        const auto extensao = ExtensaoDoFormato(formato);
        if (!extensao)
            return;
        // The real column types are known only once the query is open. They must be set before the
        // renderer is built, since it takes a copy of the columns.
        for (int i = 0; i < dados.FieldCount() && i < static_cast<int>(colunas.size()); ++i)
            colunas[static_cast<size_t>(i)].numerica = platform::db::IsNumeric(dados.Fields(i)->DataType());
        std::vector<LinhaDados> linhas;
        for (dados.First(); !dados.Eof(); dados.Next()) {
            LinhaDados linha;
            linha.reserve(static_cast<size_t>(dados.FieldCount()));
            // Nulls are kept as null variants because the renderer can print a null number as a
            // blank where a zero is printed as a number.
            for (int i = 0; i < dados.FieldCount(); ++i)
                linha.push_back(dados.Fields(i)->IsNull() ? QVariant() : dados.Fields(i)->Value());
            linhas.push_back(std::move(linha));
        }
        RenderizadorExpedicao renderizador(colunas, formatador_);
        QByteArray conteudo;
        // The renderer lives only inside the outer try, so its current column is copied here
        // before the same exception goes on to the outer handler.
        try {
            conteudo = renderizador.Arquivo(formato, linhas);
        } catch (...) {
            campo = renderizador.CampoAtual();
            throw;
        }
        // A folder of this run only: nobody else reads or plants the file.
        QTemporaryDir pasta;
        if (!pasta.isValid())
            throw platform::Exception(QStringLiteral("Não foi possível criar a pasta temporária: ") + pasta.errorString());
        // This name is also the attachment's name: document 1234 in form "E" gives
        // EXPEDICAO_NF1234.csv.
        const QString caminho =
            pasta.filePath(QStringLiteral("EXPEDICAO_NF") + nota.numeroDocumento + *extensao);
        QFile::remove(caminho);
        {
            // The inner block closes the file, which flushes what is still buffered, before
            // GeraNotificacao opens it for reading. A short write counts as a failure.
            QFile arquivo(caminho);
            if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(conteudo) != conteudo.size())
                throw platform::Exception(QStringLiteral("Não foi possível gravar o arquivo ") + caminho + QStringLiteral(": ") +
                                          arquivo.errorString());
        }
        bool algum = false;
        // One notification per address. GeraNotificacao logs a failed read or save itself, so the
        // remaining addresses still get theirs.
        for (emails->First(); !emails->Eof(); emails->Next()) {
            algum = true;
            GeraNotificacao(caminho, emails->FieldByName("EMAIL")->AsString(), nota);
        }
        // Each notification has loaded the bytes into its attachment by now, so the file is no
        // longer needed.
        QFile::remove(caminho);
        if (!algum) {
            log_(QStringLiteral("Este cliente não possui email parametrizado no cadastro de entidade, para o "
                                "recebimento do documento ") +
                     nota.numeroDocumento + u'!',
                 true);
            controlaExibicaoMSGExpedicao = 0;
        }
    } catch (const std::exception& erro) {
        log_(QStringLiteral("Este cliente está configurado para enviar arquivo da Expedição por e-mail e o Layout "
                            "configurado possui o campo ") +
                 campo + QStringLiteral(" com problema de formato.") +
                 QStringLiteral(" Por favor, verifique o Cadastro de Layout de Arquivo Expedição/Recepção! ") +
                 TextoDoErro(erro),
             true);
        controlaExibicaoMSGExpedicao = 0;
    }
}

void EnvioArquivosExpedicao::GeraNotificacao(const QString& caminho, const QString& email, const NotaExpedicao& nota)
{
    auto texto = sql::Abre(SQLAutoTextoExpedicao(), {{"CODIGO_EMPRESA", nota.codigoEmpresa}});
    // Rewritten for each address; Envia reads the value left by the last call.
    existeAutoTexto = !texto->IsEmpty();
    if (!existeAutoTexto) {
        log_(QStringLiteral("Não foi possível enviar o arquivo da Expedição por E-mail, porque o Auto Texto não foi "
                            "configurado! Por favor, verifique os Parâmetros Comerciais, aba Faturamento / Arquivo "
                            "Expedição!"),
             true);
        return;
    }
    const QString marcador = QStringLiteral("<NUMERO_PEDIDO>");
    // The callback is optional; without it the marker is replaced by nothing.
    const QString pedido = numeroPedido_ ? numeroPedido_(nota.idNotaFiscal) : QString();
    integracoes::NotificacaoAGravar n;
    n.idProcesso = 7;
    n.remetente = texto->FieldByName("REMETENTE_DEFAULT")->AsString();
    n.destinatario = email;
    // The marker is matched in any case, so "<numero_pedido>" in the subject or the message is
    // replaced too.
    n.assunto = texto->FieldByName("ASSUNTO")->AsString().replace(marcador, pedido, Qt::CaseInsensitive);
    n.mensagem = texto->FieldByName("MENSAGEM")->AsString().replace(marcador, pedido, Qt::CaseInsensitive);
    n.tabela = QStringLiteral("KORVA_NFE.NOTA_FISCAL");
    n.chave = QString::number(nota.idNotaFiscal, 'f', 0);
    n.codigoEmpresa = nota.codigoEmpresa;
    try {
        QFile arquivo(caminho);
        if (!arquivo.open(QIODevice::ReadOnly))
            throw platform::Exception(QStringLiteral("Não foi possível ler o arquivo ") + caminho);
        // The content itself is attached, not the path, because the temporary folder disappears
        // when EnviaArquivo returns.
        n.anexos.append({QFileInfo(caminho).fileName(), arquivo.readAll()});
        integracoes::GravacaoNotificacoesRegistrada().Grava(n);
    } catch (const std::exception& erro) {
        log_(QStringLiteral("ocorreu um erro e não foi possível gerar na Notificação o Layout da Expedição Verifique: ") +
                 TextoDoErro(erro),
             true);
    }
}

}  // namespace korva::edoc::expedicao
