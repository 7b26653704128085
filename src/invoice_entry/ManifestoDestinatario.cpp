/*
 * Sends recipient manifest events for a batch of document keys and reports each outcome as
 * coloured messages on a result panel. The company's e-Doc settings are read and checked first,
 * and a missing one stops the run with an exception before any key is sent. Each key then goes
 * through a database function, and its answer is read back from the history table and judged by
 * the marker words it contains. The check of the marked keys is a separate step that
 * EnviaManifesto does not repeat.
 */
#include "src/invoice_entry/ManifestoDestinatario.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "src/foundation/data/U_DataModule_Library.h"

namespace korva::nota_entrada {

const QStringList& EventosManifesto()
{
    // The position in this list is the event index used elsewhere: CodigoEventoManifesto maps it
    // to a code and EnviaManifesto tests for 2 and 3, so reordering the texts changes what is
    // sent.
    static const QStringList eventos{
        QStringLiteral("Conhecimento da Operação"), QStringLiteral("Confirmação da Operação"),
        QStringLiteral("Desconhecimento da Operação"), QStringLiteral("Operação não realizada"),
        QStringLiteral("Desacordo")};
    return eventos;
}

QString CodigoEventoManifesto(int Indice)
{
    // One code per entry of EventosManifesto, in the same order. Index 0 gives "2", while 1 and 4
    // both give "1"; an index outside 0 to 4 gives a null string.
    static const char* const codigos[] = {"2", "1", "3", "4", "1"};
    return Indice >= 0 && Indice < int(std::size(codigos)) ? QString::fromLatin1(codigos[Indice]) : QString();
}

ParametrosEDoc LeParametrosEDoc(qint64 Empresa)
{
    platform::db::Query q;
    q.SetDatabase(&Data_Base());
    q.SQL().SetText(SQLParametrosEDoc());
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsInteger(Empresa);
    q.Open();
    ParametrosEDoc p;
    if (q.IsEmpty())
        return p;
    // Keeps NULL apart from an empty text, because ConectaEDoc refuses a NULL setting but accepts
    // an empty one.
    const auto le = [&q](const char* campo, QString& valor, bool& nulo) {
        const platform::db::Field* f = q.FieldByName(QLatin1String(campo));
        nulo = f->IsNull();
        valor = f->AsString();
    };
    le("XML_HOST", p.host, p.hostNulo);
    le("XML_PORTA", p.porta, p.portaNula);
    le("XML_GRUPO", p.grupo, p.grupoNulo);
    le("XML_USUARIO", p.usuario, p.usuarioNulo);
    le("XML_SENHA", p.senha, p.senhaNula);
    le("EDOC_DELIMITADOR", p.delimitador, p.delimitadorNulo);
    p.cnpj = q.FieldByName("CNPJ")->AsString();
    p.fusoHorario = q.FieldByName("FUSO_HORARIO")->AsString();
    p.uf = q.FieldByName("UF")->AsString();
    return p;
}

ConexaoEDoc ConectaEDoc(const ParametrosEDoc& p, QuadroResultado& Quadro)
{
    const std::pair<bool, const char*> faltas[] = {
        {p.hostNulo, "Atenção! Host não configurado!"},         {p.portaNula, "Atenção! Porta não configurada!"},
        {p.grupoNulo, "Atenção! Grupo não configurado!"},       {p.usuarioNulo, "Atenção! Usuario não configurado!"},
        {p.senhaNula, "Atenção! Senha não configurada!"},       {p.delimitadorNulo, "Atenção! Delimitador não configurado!"},
    };
    bool completo = true;
    // Goes through the whole table before failing, so the panel shows every missing setting at
    // once and not just the first.
    for (const auto& [falta, texto] : faltas)
        if (falta) {
            Quadro.adicionaMensagem(QString::fromUtf8(texto), CorMensagem::Vermelho);
            completo = false;
        }
    ConexaoEDoc conexao;
    // Only an empty stored delimiter gets this far as "|"; a NULL one has already cleared completo
    // and ends in the exception below.
    conexao.delimitador = p.delimitador.isEmpty() ? QStringLiteral("|") : p.delimitador;
    if (!completo)
        throw platform::Exception(QStringLiteral("Atenção! Host não configurado para CNPJ ") + p.cnpj);
    const QString host = p.host.trimmed();
    conexao.serverUrl = host.left(4) == QLatin1String("http")
                            ? host + QStringLiteral(":") + p.porta
                            : QStringLiteral("http://") + p.host + QStringLiteral(":") + p.porta;
    Quadro.adicionaMensagem(
        QStringLiteral("Conectado no e-Doc (") + conexao.serverUrl + QStringLiteral("). CNPJ: ") + p.cnpj,
        CorMensagem::Preto);
    return conexao;
}

std::optional<QString> ConfereLoteManifesto(const std::vector<ChaveMarcada>& Marcadas, QuadroResultado& Quadro)
{
    if (Marcadas.empty() || int(Marcadas.size()) > kMaximoChavesManifesto) {
        Quadro.adicionaMensagem(QStringLiteral("Selecione no mímino 1 chave e no máximo 50 chaves."),
                                CorMensagem::Vermelho);
        return std::nullopt;
    }
    // The last marked key sets the kind that all the others must match; the emptiness test above
    // is what makes back() valid here.
    const QString especie = Marcadas.back().especie;
    for (const ChaveMarcada& marcada : Marcadas)
        if (marcada.especie != especie) {
            // "Selecionar Todos" can mark both kinds; one batch sends one kind.
            Quadro.adicionaMensagem(QStringLiteral("Não é permitido selecionar NF-e e CTe simultaneamente!"),
                                    CorMensagem::Vermelho);
            return std::nullopt;
        }
    return especie;
}

void AvaliaRespostaManifesto(const QString& Resposta, const QString& DelimitadorArmazenado, QuadroResultado& Quadro)
{
    // The word counts only when a delimiter or a comma follows it. With "|" stored, "AUTORIZADA|"
    // matches; an empty delimiter is left out because the bare word would then be enough.
    if ((!DelimitadorArmazenado.isEmpty() && Resposta.contains(QStringLiteral("AUTORIZADA") + DelimitadorArmazenado))
        || Resposta.contains(QStringLiteral("AUTORIZADA,")))
        Quadro.adicionaMensagem(QStringLiteral("Operação executada com sucesso!"), CorMensagem::Verde);
    // This and the following tests are independent of the first, so one answer can add several
    // messages, and an answer with none of the markers adds none.
    if (Resposta.contains(QStringLiteral("Duplicidade de evento")))
        Quadro.adicionaMensagem(QStringLiteral("Essa operação já foi executada!"), CorMensagem::Verde);
    if (Resposta.contains(QStringLiteral("REJEITADA")))
        Quadro.adicionaMensagem(Resposta, CorMensagem::Vermelho);
    if (Resposta.contains(QStringLiteral("EXCEPTION")))
        Quadro.adicionaMensagem(Resposta, CorMensagem::Vermelho);
}

void EnviaManifesto(const PedidoManifesto& Pedido, QuadroResultado& Quadro, const std::function<void(int)>& Progresso)
{
    Quadro.Limpa();
    const ParametrosEDoc parametros = LeParametrosEDoc(Pedido.empresa);
    // Called for its checks and messages; the connection it returns is not used, and its exception
    // leaves before any key is sent.
    ConectaEDoc(parametros, Quadro);

    platform::db::Query envio;
    envio.SetDatabase(&Data_Base());
    envio.SQL().SetText(QStringLiteral(
        "SELECT pkg_mde.manifesto_mde_individual(:PV_MANIFESTO_TIPO, :PV_TIPO_CONSULTA, :PV_CHAVE, "
        ":PV_CODIGO_EMPRESA, :PV_JUSTIFICATIVA)"));
    envio.EndsWithCommit = true;
    platform::db::Query resposta;
    resposta.SetDatabase(&Data_Base());
    resposta.SQL().SetText(QStringLiteral(R"SQL(SELECT RETORNO WEBSERVICE_RETORNO
  FROM KORVA_NFE.HISTORICO_MANIFESTO
 WHERE CHAVE = :CHAVE
 ORDER BY ID_HISTORICO_MANIFESTO DESC
 LIMIT 1)SQL"));

    const QString codigo = CodigoEventoManifesto(Pedido.indiceEvento);
    // Any kind other than "CTE" is sent as "NFE".
    const bool nfe = Pedido.especie != QLatin1String("CTE");
    for (int linha = 0; linha < Pedido.chaves.size(); ++linha) {
        const QString& chave = Pedido.chaves.at(linha);
        // Blank rows are skipped but still counted, so Progresso receives the row's position in
        // Pedido.chaves, not the number of keys sent.
        if (chave.trimmed().isEmpty())
            continue;
        if (Progresso)
            Progresso(linha);
        QString justificativa;
        if (nfe) {
            // For an NF-e only events 2 and 3 (codes "3" and "4") carry the justification and the
            // others send a null string; a CT-e sends it with every event.
            if (Pedido.indiceEvento == 2 || Pedido.indiceEvento == 3)
                justificativa = Pedido.justificativa;
            Quadro.adicionaMensagem(QStringLiteral("Chave: ") + chave, CorMensagem::Preto);
            Quadro.adicionaMensagem(QStringLiteral("Enviando MDe a Sefaz..."), CorMensagem::Azul);
        } else {
            justificativa = Pedido.justificativa;
        }
        envio.Close();
        envio.ParamByName(QStringLiteral("PV_MANIFESTO_TIPO"))->SetAsString(codigo);
        envio.ParamByName(QStringLiteral("PV_TIPO_CONSULTA"))->SetAsString(nfe ? QStringLiteral("NFE") : QStringLiteral("CTE"));
        envio.ParamByName(QStringLiteral("PV_CHAVE"))->SetAsString(chave);
        envio.ParamByName(QStringLiteral("PV_CODIGO_EMPRESA"))->SetAsInteger(Pedido.empresa);
        envio.ParamByName(QStringLiteral("PV_JUSTIFICATIVA"))->SetAsString(justificativa);
        // Opening the SELECT is what runs the database function. Its result is not read; the
        // outcome comes from the history query below.
        envio.Open();
        envio.Close();
        resposta.Close();
        resposta.ParamByName(QStringLiteral("CHAVE"))->SetAsString(chave);
        // The history is ordered by descending id and limited to one row, so this gets the key's
        // newest answer; it has to be reopened after each send.
        resposta.Open();
        // Passes the delimiter as stored, without the "|" that ConectaEDoc substitutes, so an
        // empty one leaves only the "AUTORIZADA," form to signal success.
        AvaliaRespostaManifesto(resposta.FieldByName("WEBSERVICE_RETORNO")->AsString(),
                                parametros.delimitadorNulo ? QString() : parametros.delimitador, Quadro);
    }
}

}  // namespace korva::nota_entrada
