#include "src/edocs/nfce/GeradorTX2NFCe.h"

#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "src/edocs/RegrasTX2.h"
#include "src/edocs/nfce/RegrasTX2NFCe.h"
#include "src/edocs/nfce/SQLTagsNFCe.h"

#include <utility>

namespace korva::edoc {

namespace {

// A query bound by name; binds only the parameters its text has, closed when
// it goes (also after a failure).
class Consulta {
public:
    Consulta(platform::db::Database& banco, const QString& texto) : q_(&banco) { q_.SQL() << texto; }
    ~Consulta() { q_.Close(); }
    Consulta& Param(const char* nome, const QVariant& valor)
    {
        if (auto* p = q_.Params().FindParam(QString::fromLatin1(nome)))
            p->SetValue(valor);
        return *this;
    }
    platform::db::Query& Abre()
    {
        q_.Open();
        return q_;
    }

private:
    platform::db::Query q_;
};

QString Texto(const platform::db::DataSet& q, const char* campo)
{
    if (q.IsEmpty())
        return {};
    const platform::db::Field* f = q.FindField(campo);
    return f && !f->IsNull() ? f->AsString() : QString();
}

const QDateTime kSemVigencia(QDate(2021, 1, 1), QTime(0, 0));

}  // namespace

ParametrosTX2NFCe ParametrosTX2NFCe::DaLinha(const platform::db::DataSet& Parametros)
{
    ParametrosTX2NFCe p;
    p.versaoXmlNFCe = Texto(Parametros, "VERSAO_XML_NFCE");
    p.versaoXmlNFe = Texto(Parametros, "VERSAO_XML");
    p.formaImpressao = Texto(Parametros, "FORMA_IMPRESSAO");
    p.impressora = Texto(Parametros, "NFCE_IMPRESSORA");
    return p;
}

GeradorTX2NFCe::GeradorTX2NFCe(platform::db::Database& Cupom, platform::db::Database& Compartilhado,
                               ContextoTX2NFCe Contexto)
    : cupom_(Cupom), compartilhado_(Compartilhado), contexto_(std::move(Contexto))
{
}

QString GeradorTX2NFCe::rotulo() const
{
    return contexto_.rotuloAmbiente ? contexto_.rotuloAmbiente() : QString();
}

QString GeradorTX2NFCe::textoAmbiente() const
{
    // The manager is asked only when the label shows nothing.
    const QString r = rotulo();
    if (!r.trimmed().isEmpty() && r.trimmed() != u"-")
        return TextoAmbienteNFCe(r, QString());
    return TextoAmbienteNFCe(QString(), contexto_.ambienteStatusNFCe ? contexto_.ambienteStatusNFCe() : QString());
}

void GeradorTX2NFCe::adicionaCamposTX2NFCe(QStringList& Linhas, const platform::db::DataSet& Query)
{
    // A query with no row (a coupon that does not exist) adds nothing.
    if (!Query.IsEmpty())
        AdicionaCamposTX2(Linhas, Query);
}

GeradorTX2NFCe::DadosCupom GeradorTX2NFCe::lerCupom(double IdCupom)
{
    Consulta c(cupom_, sql::DadosCupomNFCe());
    auto& q = c.Param("P_ID_CUPOM", static_cast<qint64>(IdCupom)).Abre();
    DadosCupom d;
    if (q.IsEmpty())
        return d;
    d.empresa = q.FieldByName(QStringLiteral("codigo_empresa"))->AsInteger();
    d.modelo = Texto(q, "modelo").trimmed().isEmpty() ? QStringLiteral("65") : Texto(q, "modelo").trimmed();
    d.categoria = q.FieldByName(QStringLiteral("sequencial_categoria_pedido"))->AsInteger();
    d.email = Texto(q, "email");
    return d;
}

void GeradorTX2NFCe::gerarTX2NFCe(TNFCe& Cupom, QTextEdit* Fita)
{
    Q_UNUSED(Fita);
    QStringList linhas{QStringLiteral("INCLUIR")};
    const qint64 id = static_cast<qint64>(Cupom.id_NFCe);
    const DadosCupom dados = lerCupom(Cupom.id_NFCe);
    const bool nfce = Cupom.TipoEnvio == TTipoEnvioNFCe::teNFCE;
    const ParametrosTX2NFCe& par = contexto_.parametros;

    const QString ambiente = textoAmbiente().left(1).toUpper();

    Consulta cst900(cupom_, sql::ExisteCST900NFCe());
    auto& e = cst900.Param("P_ID_CUPOM", id).Abre();
    const bool existe900 = !e.IsEmpty() && !e.FieldByName(QStringLiteral("existe"))->IsNull();

    Consulta tags(cupom_, sql::TagsNFCe());
    auto& cab = tags.Param("P_ID_CUPOM", id)
                    .Param("PVERSAO_XML", par.versaoXmlNFCe)
                    .Param("PVERSAO_XML_NFE", par.versaoXmlNFe)
                    .Param("PTIPO_ENVIO", nfce ? QStringLiteral("NFCE") : QStringLiteral("NFE"))
                    .Param("AMBIENTE", ambiente)
                    .Param("EMPRESA", dados.empresa)
                    .Param("MODELO_DOC", dados.modelo)
                    .Abre();
    Consulta totais(cupom_, sql::TagsNFCeSomaTotais());
    auto& tot = totais.Param("P_ID_CUPOM", id)
                    .Param("PVERSAO_XML_NFE", par.versaoXmlNFe)
                    .Param("PEXISTECST900", existe900 ? 1 : 0)
                    .Abre();

    adicionaCamposTX2NFCe(linhas, cab);
    adicionaCamposTX2NFCe(linhas, tot);
    gerarItensTX2NFCe(linhas, Cupom.id_NFCe);
    if (nfce || par.versaoXmlNFe == u"4.00")
        gerarPagamentosTX2NFCe(linhas, Cupom.id_NFCe);
    if (nfce && par.formaImpressao == u"E" && !par.impressora.trimmed().isEmpty())
        linhas << QStringLiteral("Impressora=") + par.impressora;
    gerarEmailTX2NFCe(linhas, Cupom.id_NFCe, Cupom.TipoEnvio);
    linhas << QStringLiteral("SALVAR");
    if (par.versaoXmlNFe == u"3.10") {
        Consulta extra(cupom_, sql::TagsNFCeExtra());
        adicionaCamposTX2NFCe(linhas, extra.Param("P_ID_CUPOM", id).Abre());
    }
    Cupom.NFCe = linhas;
}

void GeradorTX2NFCe::gerarItensTX2NFCe(QStringList& Linhas, double IdCupom)
{
    Consulta itens(cupom_, sql::TagsNFCeItem());
    auto& q = itens.Param("P_ID_CUPOM", static_cast<qint64>(IdCupom))
                  .Param("PVERSAO_XML", contexto_.parametros.versaoXmlNFCe)
                  .Param("PVERSAO_XML_NFE", contexto_.parametros.versaoXmlNFe)
                  .Abre();
    for (q.First(); !q.Eof(); q.Next()) {
        Linhas << QStringLiteral("INCLUIRITEM");
        adicionaCamposTX2NFCe(Linhas, q);
        Linhas << QStringLiteral("SALVARITEM");
    }
}

QDateTime GeradorTX2NFCe::vigenciaNotaTecnica(const QString& Nota, double Versao, const DadosCupom& Dados,
                                              const QString& Ambiente)
{
    Consulta c(cupom_, QStringLiteral("SELECT korva_pdv.datavigencianotatecnica(:nota, :empresa, :modelo, :versao, "
                                      ":ambiente) AS data_vigencia"));
    auto& q = c.Param("nota", Nota)
                  .Param("empresa", Dados.empresa)
                  .Param("modelo", Dados.modelo)
                  .Param("versao", Versao)
                  .Param("ambiente", Ambiente)
                  .Abre();
    return q.FieldByName(QStringLiteral("data_vigencia"))->AsDateTime();
}

QDateTime GeradorTX2NFCe::dataServidor()
{
    Consulta c(compartilhado_, QStringLiteral("SELECT korva.agora() AS \"Data\""));
    return c.Abre().FieldByName(QStringLiteral("Data"))->AsDateTime();
}

QString GeradorTX2NFCe::textoCategoria(const char* Coluna, qint64 Categoria)
{
    Consulta c(compartilhado_, QStringLiteral("SELECT %1 AS valor FROM korva_pdv.categoria_pedido "
                                              "WHERE sequencial_categoria_pedido = :categoria")
                                   .arg(QLatin1String(Coluna)));
    return Texto(c.Param("categoria", Categoria).Abre(), "valor");
}

void GeradorTX2NFCe::gerarPagamentosTX2NFCe(QStringList& Linhas, double IdCupom)
{
    const qint64 id = static_cast<qint64>(IdCupom);
    const IndicadorIntermediador indicador = LocalizaIndicadorIntermediador(Linhas);
    QString enviou = indicador.enviou ? QStringLiteral("1") : QStringLiteral("0");

    const DadosCupom dados = lerCupom(IdCupom);
    const QString ambienteTexto = textoAmbiente();
    const QString ambiente = ambienteTexto.left(1).toUpper();

    const QDateTime vigencia = vigenciaNotaTecnica(QStringLiteral("2020.006"), 1, dados, ambiente);
    const bool emVigor = vigencia > kSemVigencia && dataServidor() >= vigencia;
    if (!emVigor && indicador.linha >= 0) {
        Linhas.removeAt(indicador.linha);
        enviou = QStringLiteral("0");
    }

    const QString cnpjIntermediador = textoCategoria("cnpj_intermediador", dados.categoria);
    Consulta parte(cupom_, sql::ParteNFCe());
    auto& q = parte.Param("P_ID_CUPOM", id)
                  .Param("PVERSAO_XML", contexto_.parametros.versaoXmlNFCe)
                  .Param("ENVIOU_B25C", enviou)
                  .Param("CNPJ_INTERMED", cnpjIntermediador)
                  .Param("EMPRESA", dados.empresa)
                  .Param("MODELO_DOC", dados.modelo)
                  .Param("AMBIENTE", ambiente)
                  .Abre();
    if (!q.IsEmpty()
        && CodigoPagamentoAntesDaVigencia(q.FieldByName(QStringLiteral("TPAG_YA02"))->AsString(),
                                          platform::Clock::Now(), vigencia)) {
        if (contexto_.log)
            contexto_.log(MensagemPagamentoAntesDaVigencia(vigencia, ambienteTexto), QColor(Qt::red));
        platform::Abort();
    }

    Consulta yb(compartilhado_, sql::ParteYBNFCe());
    auto& y = yb.Param("ENVIOU_B25C", enviou)
                  .Param("CNPJ_INTERMED", cnpjIntermediador)
                  .Param("ID_PERFIL", textoCategoria("identificacao_perfil", dados.categoria))
                  .Abre();
    for (q.First(); !q.Eof(); q.Next()) {
        Linhas << QStringLiteral("INCLUIRPARTE=YA");
        adicionaCamposTX2NFCe(Linhas, q);
        Linhas << QStringLiteral("SALVARPARTE=YA");
    }
    if (enviou == u"1" && !y.IsEmpty()) {
        Linhas << QStringLiteral("INCLUIRPARTE=YB");
        AdicionaCamposTX2(Linhas, y);
        Linhas << QStringLiteral("SALVARPARTE=YB");
    }
}

void GeradorTX2NFCe::gerarEmailTX2NFCe(QStringList& Linhas, double IdCupom, TTipoEnvioNFCe TipoEnvio)
{
    Linhas << LinhasEmailNFCe(lerCupom(IdCupom).email, TipoEnvio);
}

void GeradorTX2NFCe::gravarTX2NFCe(const TNFCe& Cupom)
{
    // Storing the text never fails the send.
    try {
        platform::db::Query q(&cupom_);
        q.SQL() << QStringLiteral("UPDATE korva_pdv.cupom SET txt2 = :texto WHERE id_cupom = :id");
        q.ParamByName(QStringLiteral("texto"))->SetAsString(Cupom.NFCe.join(QStringLiteral("\r\n")));
        q.ParamByName(QStringLiteral("id"))->SetValue(static_cast<qint64>(Cupom.id_NFCe));
        q.ExecSQL();
    } catch (const std::exception&) {
    }
}

double GeradorTX2NFCe::GerarNFCeNumeroLote(TTipoEnvioNFCe TipoEnvio)
{
    // Both kinds take the next value: reading the NF-e sequence without it
    // would hand every send the same batch number.
    Consulta c(cupom_, TipoEnvio == TTipoEnvioNFCe::teNFCE
                           ? QStringLiteral("SELECT nextval('korva_pdv.sq_numero_lote_nfce') AS numero")
                           : QStringLiteral("SELECT nextval('korva_pdv.sq_numero_lote_nfe') AS numero"));
    return c.Abre().FieldByName(QStringLiteral("numero"))->AsFloat();
}

}  // namespace korva::edoc
