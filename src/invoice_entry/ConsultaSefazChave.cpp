/*
 * Checks the access key of an entry invoice against the e-document storage and leaves the verdict
 * in erroChave_. Leaving the key field or a button starts consultaSituacaoSefaz, which looks the
 * key up, or sincronizaSefaz, which asks the manager to fetch documents. The two call each other:
 * an empty lookup starts one synchronisation, and its replies 138 and 137 lead back to the lookup.
 * SincronizaTecnoSpeed ends that circle. Both first need conectaEDoc, which fills ServerURL and
 * cookie_, and they report through estado_, which the panel draws and the timer clears.
 */
#include "src/invoice_entry/ConsultaSefazChave.h"

#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/net/HttpCliente.h"
#include "platform/ui/DialogService.h"
#include "src/integrations/api/ServicoArmazenamentoXml.h"
#include "src/foundation/data/ConsultaSql.h"

#include <QRegularExpression>
#include <QUrl>

namespace korva::nota_entrada {

using Cor = EstadoPainelSefaz::Cor;

namespace {

// Restarts the timer (and the cursor) on the way out, also after an error.
class AoSair {
public:
    explicit AoSair(std::function<void()> f) : f_(std::move(f)) {}
    // Runs during stack unwinding too, so the function must not throw: an exception leaving a
    // destructor ends the program.
    ~AoSair() { f_(); }
    // A copy would run the same function a second time.
    AoSair(const AoSair&) = delete;
    AoSair& operator=(const AoSair&) = delete;

private:
    std::function<void()> f_;
};

}  // namespace

// Without both dates the period starts 15 days before the entry: an entry on 20/03/2024 with no
// issue date gives 05/03/2024 to 20/03/2024. An invalid entry date gives two empty strings.
std::pair<QString, QString> PeriodoConsultaSefaz(const QDate& Emissao, const QDate& Entrada)
{
    const QString formato = QStringLiteral("dd/MM/yyyy");
    const QDate inicio = Emissao.isValid() && Entrada.isValid() ? Emissao : Entrada.addDays(-15);
    return {inicio.toString(formato), Entrada.toString(formato)};
}

bool ChaveDe44Digitos(const QString& Chave)
{
    static const QRegularExpression kChave(QStringLiteral("^[0-9]{44}$"));
    return kChave.match(Chave).hasMatch();
}

QByteArray CookieGerenciador(const QString& Cnpj, const QString& Grupo, const QString& Usuario, const QString& Senha)
{
    // Letters, digits and !$'()*-.@_ travel as they are, as the e-document
    // manager's own client sends them.
    auto valor = [](const QString& v) { return QUrl::toPercentEncoding(v, "!$'()*@"); };
    // Encoding each value keeps its own separators out of the cookie's syntax: a password a&b
    // travels as a%26b and does not open a new pair.
    return "ManagerAPIWeb=cnpj=" + valor(Cnpj) + "&grupo=" + valor(Grupo) + "&usuario=" + valor(Usuario)
           + "&senha=" + valor(Senha) + ';';
}

// The condition travels as text, not as a bound value, so quotes are doubled: AB'C becomes chave
// like 'AB''C'.
QString CondicaoChave(const QString& Chave)
{
    QString chave = Chave;
    chave.replace(u'\'', QStringLiteral("''"));
    return QStringLiteral(" chave like '") + chave + u'\'';
}

ConsultaChaveSefaz::ConsultaChaveSefaz(platform::db::DataSet& Cabecalho, PainelSefaz& Painel,
                                       TemporizadorSefaz& Temporizador, QString& ErroChave)
    : cabecalho_(Cabecalho), painel_(Painel), temporizador_(Temporizador), erroChave_(ErroChave)
{
    Pausa = [](int ms) { platform::Clock::Sleep(ms); };
}

void ConsultaChaveSefaz::AoExibir(bool NotaNova)
{
    notaNova_ = NotaNova;
    ServerURL.clear();
    v_ChaveAcessoNfe.clear();
    SincronizaTecnoSpeed = 0;
    // "N" stands for no objection to the key; the other values written here are kNaoLocalizada or
    // the situation the storage returned.
    erroChave_ = QStringLiteral("N");
    estado_ = {};
    painel_.Exibe(estado_);
    painel_.HabilitaBotoes(false);
}

// Trimmed, so a field holding only blanks counts as empty and the comparisons with stored keys
// ignore padding.
QString ConsultaChaveSefaz::Chave() const { return cabecalho_.FieldByName("CHAVE_ACESSO_NFE")->AsString().trimmed(); }

// Other models than 55 answer false without touching the database. A company without a parameter
// row yields Null, which toInt turns into 0, so the lookup is off.
bool ConsultaChaveSefaz::ConsultaChaveAcessoAtiva() const
{
    if (cabecalho_.FieldByName("CODIGO_MODELO_DOCUMENTO")->AsString() != QStringLiteral("55"))
        return false;
    const QVariant consulta = korva::sql::Valor(
        QStringLiteral("SELECT NVL(CONSULTA_CHAVE_ACESSO_SEFAZ, 0) FROM KORVA_MAT.NOTA_ENTRADA_PARAMETROS "
                       "WHERE CODIGO_EMPRESA = :EMPRESA"),
        {{"EMPRESA", cabecalho_.FieldByName("CODIGO_EMPRESA")->Value()}});
    return consulta.toInt() > 0;
}

void ConsultaChaveSefaz::HabilitaConsultaSefaz(bool ChaveHabilitada)
{
    estado_.rotuloVisivel = false;
    estado_.texto.clear();
    painel_.Exibe(estado_);
    temporizador_.Para();
    // The parameter query stands last, so it runs only when the cheaper conditions already hold.
    const bool visivel = ChaveHabilitada && notaNova_
                         && (TelaAntiga || cabecalho_.FieldByName("IMPORTADA")->AsInteger() == 0)
                         && ConsultaChaveAcessoAtiva();
    painel_.MostraPainel(visivel);
    if (visivel)
        temporizador_.Inicia();
}

void ConsultaChaveSefaz::SaiDaChave(bool ChaveHabilitada)
{
    const QString chave = Chave();
    if (chave.isEmpty() || (!TelaAntiga && cabecalho_.FieldByName("IMPORTADA")->AsInteger() != 0)) {
        erroChave_ = QStringLiteral("N");
        return;
    }
    painel_.HabilitaBotoes(true);
    HabilitaConsultaSefaz(ChaveHabilitada);
    // The lookup runs only for a key that differs from the last one, so passing through the field
    // again does not repeat it. The flag returns to 0 to give the new key its own automatic
    // synchronisation.
    if (painel_.PainelVisivel() && chave != v_ChaveAcessoNfe) {
        SincronizaTecnoSpeed = 0;
        // Remembered before the lookup, because that may throw; leaving the field again with the
        // same key then does not repeat the error.
        v_ChaveAcessoNfe = chave;
        consultaSituacaoSefaz();
    }
    v_ChaveAcessoNfe = chave;
}

// Changes only text and colour; whether the label and icons are visible must be set in estado_
// beforehand.
void ConsultaChaveSefaz::Mostra(const QString& Texto, Cor Cor)
{
    estado_.texto = Texto;
    estado_.cor = Cor;
    painel_.Exibe(estado_);
}

// Goes straight to the synchronisation, without a lookup first.
void ConsultaChaveSefaz::SBConsultaSEFAZClick()
{
    estado_ = {};
    painel_.Exibe(estado_);
    sincronizaSefaz();
}

// Starts with the lookup, which synchronises by itself only if nothing is found and
// SincronizaTecnoSpeed is 0.
void ConsultaChaveSefaz::SBSinconizaSEFAZClick()
{
    estado_ = {};
    painel_.Exibe(estado_);
    consultaSituacaoSefaz();
}

// Removes the message but not the icons, so the result of the last check stays visible.
void ConsultaChaveSefaz::TimerSefazTimer()
{
    if (!estado_.rotuloVisivel)
        return;
    estado_.texto.clear();
    estado_.rotuloVisivel = false;
    estado_.cor = Cor::Texto;
    painel_.Exibe(estado_);
}

ConsultaChaveSefaz::ParametrosEDoc ConsultaChaveSefaz::conectaEDoc()
{
    // The left join still returns the company when it has no parameters; those fields then fail
    // the check below just as blank ones do.
    const auto q = korva::sql::Abre(QStringLiteral(R"SQL(SELECT P.XML_HOST, P.XML_PORTA, P.XML_GRUPO, P.XML_USUARIO, P.XML_SENHA,
       P.EDOC_DELIMITADOR, KORVA.SO_NUMERO(E.CGC) CNPJ
  FROM KORVA_FIS.EMPRESA E
  LEFT JOIN KORVA_NFE.PARAMETROS P ON P.CODIGO_EMPRESA = E.CODIGO_EMPRESA
 WHERE E.CODIGO_EMPRESA = PKG_KORVA.GET_EMPRESA())SQL"));
    auto texto = [&](const char* campo) { return q->IsEmpty() ? QString() : q->FieldByName(campo)->AsString(); };
    // The values are positional and all strings, so swapping two of them would compile unnoticed.
    const ParametrosEDoc p{texto("XML_HOST"),    texto("XML_PORTA"), texto("XML_GRUPO"),       texto("XML_USUARIO"),
                           texto("XML_SENHA"),   texto("EDOC_DELIMITADOR"), texto("CNPJ")};
    const std::pair<const QString*, const char*> exigidos[] = {
        {&p.host, "Atenção! Host não configurado!"},         {&p.porta, "Atenção! Porta não configurada!"},
        {&p.grupo, "Atenção! Grupo não configurado!"},       {&p.usuario, "Atenção! Usuario não configurado!"},
        {&p.senha, "Atenção! Senha não configurada!"},       {&p.delimitador, "Atenção! Delimitador não configurado!"},
    };
    bool faltou = false;
    // Each missing value overwrites the message before it: with host and password both missing,
    // the panel ends up showing the one for the password.
    for (const auto& [valor, mensagem] : exigidos) {
        if (!valor->isEmpty())
            continue;
        faltou = true;
        Mostra(QString::fromUtf8(mensagem), Cor::Vermelha);
    }
    if (faltou) {
        // Nothing was checked: the key may not be saved as if it had been.
        if (TelaAntiga)
            erroChave_ = kNaoLocalizada;
        throw platform::Exception(QStringLiteral("Atenção! Host não configurado para CNPJ ") + p.cnpj);
    }
    // The older register leaves the label as the last step wrote it.
    if (!TelaAntiga)
        Mostra(QString(), Cor::Fundo);
    ServerURL = QStringLiteral("http://") + p.host + u':' + p.porta;
    cookie_ = CookieGerenciador(p.cnpj, p.grupo, p.usuario, p.senha);
    return p;
}

// The short blank makes a reply visible as new even when its text equals the previous one.
void ConsultaChaveSefaz::LimpaEPausa()
{
    Mostra(QString(), estado_.cor);
    Pausa(300);
}

void ConsultaChaveSefaz::sincronizaSefaz()
{
    painel_.Ocupado(true);
    AoSair livre([this] { painel_.Ocupado(false); });
    estado_.iconeOk = false;
    estado_.iconeErro = false;
    temporizador_.Para();
    estado_.rotuloVisivel = true;
    const ParametrosEDoc p = conectaEDoc();
    // Set before the request, so a failed call or a refused reply leaves the key as not located;
    // only a later lookup can lift it.
    erroChave_ = kNaoLocalizada;
    Mostra(QStringLiteral("Enviando solicitação a Sefaz...(esse processo demora um pouco)"), Cor::Preta);

    // Armed only once the parameters are complete. Being declared after livre, it runs first: the
    // timer restarts, then the busy state ends.
    AoSair reinicia([this] { temporizador_.Inicia(); });
    platform::net::PedidoHttp pedido;
    pedido.url = ServerURL + QStringLiteral("/ManagerAPIWeb/nfe/envia");
    pedido.corpo = "arquivo=" + QUrl::toPercentEncoding(QStringLiteral("Documento=dfe"));
    pedido.cabecalhos = {{"Content-Type", "application/x-www-form-urlencoded"},
                         {"Accept", "text/html, */*"},
                         {"User-Agent", "Mozilla/3.0 (compatible; Indy Library)"},
                         {"Cookie", cookie_}};
    pedido.tempoLimiteMs = TempoLimiteGerenciadorMs;
    QString resposta;
    try {
        resposta = QString::fromUtf8(platform::net::Post(pedido).corpo);
    } catch (const platform::net::ErroHttp& erro) {
        // The flag below is not reached on this path, so a later lookup may still start a
        // synchronisation.
        throw platform::Exception(QString::fromStdString(erro.what()));
    }
    SincronizaTecnoSpeed = 1;
    const QString d = p.delimitador;
    // The delimiter belongs to the match: with a comma, "138," is found but "1380," is not.
    // conectaEDoc guarantees that it is not empty.
    if (resposta.contains(QStringLiteral("138") + d)) {
        LimpaEPausa();
        Mostra(QStringLiteral("Existem mais documentos, por favor repita a operação."), Cor::Vermelha);
        consultaSituacaoSefaz();
    } else if (resposta.contains(QStringLiteral("137") + d)) {
        LimpaEPausa();
        Mostra(QStringLiteral("Sincronismo OK. Não existem mais documentos para sincronizar."), Cor::Azul);
        // SincronizaTecnoSpeed is 1 by now, so a lookup that finds nothing ends with a message
        // instead of synchronising again.
        consultaSituacaoSefaz();
    } else if (resposta.contains(QStringLiteral("656") + d)) {
        LimpaEPausa();
        Mostra(QStringLiteral("Consumo indevido, tente mais tarde."), Cor::Vermelha);
    } else {
        // Other replies are shown as they came, minus the authentication exception's prefix, or
        // with one line per delimited part: "a,b" becomes two lines.
        LimpaEPausa();
        QString texto = resposta;
        if (resposta.contains(QStringLiteral("EXCEPTION")))
            texto.remove(QStringLiteral("EXCEPTION,EspdAPIWebAuthenticationException,"));
        else
            texto.replace(d, QStringLiteral("\n"));
        estado_.iconeErro = true;
        estado_.iconeOk = false;
        Mostra(texto, Cor::Vermelha);
    }
}

void ConsultaChaveSefaz::consultaSituacaoSefaz()
{
    if (temporizador_.Ativo())
        temporizador_.Para();
    painel_.Ocupado(true);
    painel_.CursorEspera(true);
    // Covers the early returns and exceptions below, so the cursor, timer and buttons are restored
    // on every way out.
    AoSair devolve([this] {
        painel_.CursorEspera(false);
        temporizador_.Inicia();
        painel_.Ocupado(false);
    });
    const QString chave = Chave();
    if (chave.isEmpty())
        return;
    const ParametrosEDoc p = conectaEDoc();
    // Only a key of 44 digits goes into the storage's condition.
    if (TelaAntiga && !ChaveDe44Digitos(chave)) {
        estado_.rotuloVisivel = true;
        estado_.iconeErro = true;
        estado_.iconeOk = false;
        Mostra(QStringLiteral("Chave de Acesso deve possuir 44 dígitos"), Cor::Vermelha);
        erroChave_ = kNaoLocalizada;
        return;
    }
    const auto ixrd = integracoes::ServicoArmazenamentoXmlRegistrado().GetIXRD(false, EnderecoArmazenamento);
    const auto [inicio, fim] = PeriodoConsultaSefaz(cabecalho_.FieldByName("DATA_EMISSAO")->AsDateTime().date(),
                                                    cabecalho_.FieldByName("DATA_ENTRADA")->AsDateTime().date());
    const auto notas = ixrd->ConsultaNotasDestinadas(p.grupo, p.cnpj, inicio, fim, 50, CondicaoChave(chave));
    for (const auto& nota : notas) {
        // The storage's condition only narrows the list; a note counts only when its key is
        // exactly the one asked for.
        if (nota.chave.trimmed() != chave)
            continue;
        if (nota.situacao != QStringLiteral("AUTORIZADA")) {
            estado_.rotuloVisivel = true;
            estado_.iconeErro = true;
            estado_.iconeOk = false;
            Mostra(QStringLiteral("Nota Cancelada na SEFAZ!"), Cor::Vermelha);
            // The situation itself becomes the verdict, so anything but AUTORIZADA blocks the key.
            erroChave_ = nota.situacao;
            platform::ui::MessageDlg(QStringLiteral("Não é permitido gravar essa Nota pois ela se encontra ") + nota.situacao
                                         + QStringLiteral(" na SEFAZ! Por favor, verifique!"),
                                     platform::ui::mtError, {platform::ui::mbOK});
        } else {
            estado_.rotuloVisivel = false;
            estado_.iconeErro = false;
            estado_.iconeOk = true;
            // The label is hidden here; the call serves to send the changed icons to the panel.
            Mostra(estado_.texto, Cor::Vermelha);
            erroChave_ = QStringLiteral("N");
        }
    }
    if (!notas.empty())
        return;
    // A synchronisation has already run and the key is still missing, so the search stops here.
    // Resetting the flag lets the next lookup synchronise once more.
    if (SincronizaTecnoSpeed != 0) {
        estado_.iconeErro = true;
        estado_.iconeOk = false;
        estado_.rotuloVisivel = true;
        Mostra(QStringLiteral("Nota não localizada na SEFAZ! Tente a opção Sincronizar!"), Cor::Vermelha);
        platform::ui::MessageDlg(
            QStringLiteral("Nota não localizada na SEFAZ! Pode ser que existam Documentos que não foram sincronizados!\n"
                           "Por favor, informe a Data de Entrada e Emissão da nota, verifique clicando no botão\n"
                           "\"Sincronizar com SEFAZ\" e repita a operação! "),
            platform::ui::mtError, {platform::ui::mbOK});
        erroChave_ = kNaoLocalizada;
        SincronizaTecnoSpeed = 0;
        return;
    }
    // First empty answer: fetch the documents, after which sincronizaSefaz repeats this lookup if
    // the reply allows it.
    sincronizaSefaz();
}

}  // namespace korva::nota_entrada
