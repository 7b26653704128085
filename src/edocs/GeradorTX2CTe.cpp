/*
 * Turns one CT-e into lines of text, most of them groups opened by an "incluir" line and closed by
 * a "salvar" line, with the fields of a query row between. gerarCTe reads the type, service and
 * layout, writes the main group, then the groups those values allow, the e-mail line last, and
 * stores the result. The helpers append to the same CTe.CTe list, so the order of the calls is the
 * order of the text. gerarLoteCTe stands apart: it takes the batch number and writes the batch
 * header.
 */
#include "src/edocs/GeradorTX2CTe.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "src/edocs/GravacaoTX2.h"
#include "src/edocs/RegrasTX2.h"
#include "src/edocs/SQLTagsCTe.h"
#include "src/foundation/data/RotinasBanco.h"

#include <utility>

namespace korva::edoc {

namespace {

// A tag query of one CT-e; closed when it goes, also on failure.
class Tags {
public:
    // Only binds the id; the query runs when Abre is called, and the row reference Abre returns
    // lives no longer than this object.
    Tags(platform::db::Database& banco, const QString& sql, const char* parametro, qint64 id) : q_(&banco)
    {
        q_.SQL() << sql;
        q_.ParamByName(QString::fromLatin1(parametro))->SetAsInteger(id);
    }
    ~Tags() { q_.Close(); }
    platform::db::Query& Abre()
    {
        q_.Open();
        return q_;
    }

private:
    platform::db::Query q_;
};

// Writes the current row only and does not move the query, so the caller does the looping. Grupo
// "Comp" gives "incluirComp", the row's fields, "salvarComp".
void Bloco(QStringList& linhas, const QString& grupo, const platform::db::Query& q)
{
    linhas << QStringLiteral("incluir") + grupo;
    AdicionaCamposTX2(linhas, q);
    linhas << QStringLiteral("salvar") + grupo;
}

}  // namespace

GeradorTX2CTe::GeradorTX2CTe(platform::db::Database& Banco, ContextoTX2CTe Contexto)
    : banco_(Banco), contexto_(std::move(Contexto))
{
}

void GeradorTX2CTe::log(const QString& Texto, const QColor& Cor) const
{
    if (contexto_.log)
        contexto_.log(Texto, Cor);
}

// Serves two queries: the CT-e's own, with four columns, and the company's, with two. Without a
// row the default Parametros is returned.
GeradorTX2CTe::Parametros GeradorTX2CTe::parametros(const QString& Sql, const char* Parametro, qint64 Id)
{
    // Read on every use: settings changed while the window is open count.
    Tags t(banco_, Sql, Parametro, Id);
    auto& q = t.Abre();
    Parametros p;
    if (q.IsEmpty())
        return p;
    p.enviaHash = q.FieldByName(QStringLiteral("envia_hash_resp_tecnico"))->AsInteger() == 1;
    // Read by position because the column is versao_modal in one query and versao_cte_modal in the
    // other; both must keep it second.
    p.versao = q.Fields(1)->AsString();
    // Only the four-column query carries the type and service. A null type becomes -1, which
    // matches none of the types gerarCTe tests: groups barred only to type 1 are still written,
    // those for types 0 and 3 are not.
    if (q.FieldCount() > 3) {
        p.tipoCTe = q.FieldByName(QStringLiteral("tipo_cte"))->IsNull()
                        ? -1
                        : q.FieldByName(QStringLiteral("tipo_cte"))->AsInteger();
        p.tipoServico = q.FieldByName(QStringLiteral("tipo_servico"))->AsInteger();
    }
    return p;
}

// One group per row, in the query's order; no rows add nothing. Sql must name its parameter
// id_cte.
void GeradorTX2CTe::blocos(TCTe& CTe, const QString& Sql, const QString& Grupo)
{
    Tags t(banco_, Sql, "id_cte", CTe.id_cte);
    for (auto& q = t.Abre(); !q.Eof(); q.Next())
        Bloco(CTe.CTe, Grupo, q);
}

void GeradorTX2CTe::gerarCTe(TCTe& CTe)
{
    CTe.CTe = QStringList();
    // Copied now because the main query replaces CTe.chave_acesso further down, while the hash is
    // needed before that query opens.
    const QString chaveDoChamador = CTe.chave_acesso.trimmed();
    // The CT-e's layout picks the main query's branch; the hash flag is its
    // company's, as the main query reads it.
    const Parametros doCTe =
        parametros(QStringLiteral("SELECT p.envia_hash_resp_tecnico, c.versao_modal, c.tipo_cte, "
                                  "coalesce(c.tipo_servico, 0) AS tipo_servico FROM korva_fis.cte c "
                                  "LEFT JOIN korva_nfe.parametros p ON p.codigo_empresa = c.codigo_empresa "
                                  "WHERE c.id_cte = :id_cte"),
                   "id_cte", CTe.id_cte);
    const bool enviaHash = doCTe.enviaHash;
    // The hash takes the flag, a configured CSRT and a key of exactly 44 characters; if one is
    // absent, the query gets an empty string.
    const QString hash = enviaHash && !contexto_.csrt.isEmpty() && chaveDoChamador.size() == 44
                             ? HashCSRT(contexto_.csrt, chaveDoChamador)
                             : QString();

    {
        platform::db::Query q(&banco_);
        q.SQL() << sql::TagsCTe(doCTe.versao);
        q.ParamByName(QStringLiteral("id_cte"))->SetAsFloat(CTe.id_cte);
        q.ParamByName(QStringLiteral("hashCSRT"))->SetAsString(hash);
        q.Open();
        // Drops the first three characters of id_3 and keeps up to 44 as the access key.
        CTe.chave_acesso = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("id_3"))->AsString().mid(3, 44);
        // Checked before the first line is added and long before the store, so a CT-e without a
        // key raises with an empty list and nothing written to its row.
        if (CTe.chave_acesso.trimmed().isEmpty()) {
            q.Close();
            throw platform::Exception(QStringLiteral("Atenção! A Chave de acesso não foi gerada corretamente!"));
        }
        Bloco(CTe.CTe, QStringLiteral("CTe"), q);
        q.Close();
    }

    // The queries check the CT-e's type, service and layout themselves; those
    // that cannot yield a row for this CT-e are not opened at all.
    const int tipo = doCTe.tipoCTe, servico = doCTe.tipoServico;
    // Type 0, service 0, layout "4.00" gets documents, components, cargo, previous documents,
    // vehicles and drivers, but no insurance or toll voucher. Type 1 with service 0 gets only
    // previous documents and complements.
    const bool normalOuSubstituto = tipo == 0 || tipo == 3;
    const QString versao = doCTe.versao.trimmed();
    // Every other layout text counts as old, an empty one included.
    const bool layoutAntigo = versao != u"4.00" && versao != u"3.00";
    if (tipo != 1 && servico != 3 && servico != 4)
        incluirDocumentosCTe(CTe);
    if (tipo != 1)
        incluirComponentesCTe(CTe);
    if (normalOuSubstituto)
        incluirCargaCTe(CTe);
    if (normalOuSubstituto && layoutAntigo)
        incluirSeguroCTe(CTe);
    if (servico != 3 && servico != 4)
        incluirDocumentosAnterioresCTe(CTe);
    if (servico == 4)
        incluirMultimodalCTe(CTe);
    if (tipo == 1)
        incluirComplementosCTe(CTe);
    if (normalOuSubstituto && layoutAntigo)
        incluirValePedagioCTe(CTe);
    if (normalOuSubstituto) {
        incluirVeiculosCTe(CTe);
        incluirMotoristasCTe(CTe);
    }
    adicionarEmailDestinatarioCTe(CTe.CTe, CTe.id_cte);

    // Stored last, so an exception in one of the group queries leaves this step undone.
    gravarTx2CTe(banco_, CTe);
}

// Each call uses up a sequence number, also for layout 4.00, where nothing is appended. The layout
// here is the company's setting, not that of a CT-e as in gerarCTe.
double GeradorTX2CTe::gerarLoteCTe(QStringList& Lista)
{
    const qint64 lote = korva::RetornaSequencial(QStringLiteral("korva_fis.sq_cte_numero_lote"));
    const QString versao =
        parametros(QStringLiteral("SELECT envia_hash_resp_tecnico, versao_cte_modal FROM korva_nfe.parametros "
                                  "WHERE codigo_empresa = :empresa"),
                   "empresa", contexto_.codigoEmpresa)
            .versao;
    // Layout 4.00 sends each CT-e on its own: no batch header.
    if (versao.trimmed() != u"4.00")
        Lista << QStringLiteral("incluirenviCTe") << QStringLiteral("idLote=") + QString::number(lote)
              << QStringLiteral("versao=") + versao << QStringLiteral("salvarenviCTe");
    return static_cast<double>(lote);
}

void GeradorTX2CTe::incluirDocumentosCTe(TCTe& CTe)
{
    {
        Tags t(banco_, sql::TagsCTeInfNFe(), "id_cte", CTe.id_cte);
        // The group is chosen row by row: a null mod_605 makes the row an InfNFe, otherwise an
        // InfNF, so one CT-e can mix both.
        for (auto& q = t.Abre(); !q.Eof(); q.Next())
            Bloco(CTe.CTe, q.FieldByName(QStringLiteral("mod_605"))->IsNull() ? QStringLiteral("InfNFe")
                                                                              : QStringLiteral("InfNF"),
                  q);
    }
    blocos(CTe, sql::TagsCTeInfOutros(), QStringLiteral("InfOutros"));
}

void GeradorTX2CTe::incluirComponentesCTe(TCTe& CTe) { blocos(CTe, sql::TagsCTeCompPrest(), QStringLiteral("Comp")); }

void GeradorTX2CTe::incluirCargaCTe(TCTe& CTe) { blocos(CTe, sql::TagsCTeCarga(), QStringLiteral("infQ")); }

void GeradorTX2CTe::incluirSeguroCTe(TCTe& CTe) { blocos(CTe, sql::TagsCTeSeguro(), QStringLiteral("seg")); }

// Written by hand instead of through Bloco because the idDocAntEle groups must sit inside
// emiDocAnt, before its salvar line. Only the emitter query's first row is used.
void GeradorTX2CTe::incluirDocumentosAnterioresCTe(TCTe& CTe)
{
    Tags emissor(banco_, sql::CTeDocAnteriorEmissor(), "id_cte", CTe.id_cte);
    auto& e = emissor.Abre();
    // Without the emitter there is no group, even with previous keys.
    if (e.IsEmpty())
        return;
    CTe.CTe << QStringLiteral("incluiremiDocAnt");
    AdicionaCamposTX2(CTe.CTe, e);
    blocos(CTe, sql::CTeDocAnterior(), QStringLiteral("idDocAntEle"));
    CTe.CTe << QStringLiteral("salvaremiDocAnt");
}

void GeradorTX2CTe::incluirMultimodalCTe(TCTe& CTe)
{
    blocos(CTe, sql::TagsCTeDocMultimodal(), QStringLiteral("infCTeMultimodal"));
}

// Each complement's component groups come right after its own infCTeComp, while the outer query
// stays open on that row; the inner one runs on a Tags of its own. An id of zero or less brings no
// components.
void GeradorTX2CTe::incluirComplementosCTe(TCTe& CTe)
{
    Tags t(banco_, sql::TagsCTeComplemento(), "id_cte", CTe.id_cte);
    for (auto& q = t.Abre(); !q.Eof(); q.Next()) {
        Bloco(CTe.CTe, QStringLiteral("infCTeComp"), q);
        const qint64 complemento = q.FieldByName(QStringLiteral("id_cte_complemento"))->AsInteger();
        if (complemento > 0)
            incluirComponentesComplementoCTe(CTe, complemento);
    }
}

// Bound to the complement's id under another parameter name, which is why blocos, tied to id_cte,
// does not fit.
void GeradorTX2CTe::incluirComponentesComplementoCTe(TCTe& CTe, qint64 IdComplemento)
{
    Tags t(banco_, sql::TagsCTeComplementoCompPrest(), "id_cte_complemento", IdComplemento);
    for (auto& q = t.Abre(); !q.Eof(); q.Next())
        Bloco(CTe.CTe, QStringLiteral("compComp"), q);
}

void GeradorTX2CTe::incluirValePedagioCTe(TCTe& CTe)
{
    blocos(CTe, sql::TagsCTeValePedagio(), QStringLiteral("valePed"));
}

namespace {

// The oldest layout writes whole veic / moto rows; the later ones an
// observation (xCampo_89 set).
QString GrupoObservacao(const platform::db::Query& q, const char* grupoAntigo)
{
    // The choice is made for each row from the column itself, so the vehicle and driver queries
    // must both return xCampo_89.
    return q.FieldByName(QStringLiteral("xCampo_89"))->IsNull() ? QString::fromLatin1(grupoAntigo)
                                                                 : QStringLiteral("ObsCont");
}

}  // namespace

void GeradorTX2CTe::incluirVeiculosCTe(TCTe& CTe)
{
    Tags t(banco_, sql::TagsCTeVeiculos(), "id_cte", CTe.id_cte);
    for (auto& q = t.Abre(); !q.Eof(); q.Next())
        Bloco(CTe.CTe, GrupoObservacao(q, "veic"), q);
}

void GeradorTX2CTe::incluirMotoristasCTe(TCTe& CTe)
{
    Tags t(banco_, sql::TagsCTeMotoristas(), "id_cte", CTe.id_cte);
    for (auto& q = t.Abre(); !q.Eof(); q.Next())
        Bloco(CTe.CTe, GrupoObservacao(q, "moto"), q);
}

// Joins the addresses with commas; a recipient without one is logged in red and skipped, and the
// generation goes on. Rows A, blank, B give "emaildestinatario=A,B".
void GeradorTX2CTe::adicionarEmailDestinatarioCTe(QStringList& CTe, qint64 IdCte)
{
    Tags t(banco_, sql::EmailsDestinatarioCTe(), "id_cte", IdCte);
    QString lista;
    for (auto& q = t.Abre(); !q.Eof(); q.Next()) {
        const QString email = q.FieldByName(QStringLiteral("email"))->AsString();
        const QString entidade = q.FieldByName(QStringLiteral("entidade"))->AsString();
        if (!email.trimmed().isEmpty()) {
            lista = lista.isEmpty() ? email : lista.trimmed() + QLatin1Char(',') + email;
            continue;
        }
        log(QStringLiteral("Email não enviado ao ") + entidade, Qt::red);
        log(QStringLiteral("Informe o email do tipo Faturamento no cadastro de Entidade - Aba \"Email\""), Qt::red);
        log(entidade + QStringLiteral(": ") + q.FieldByName(QStringLiteral("id_entidade"))->AsString()
                + QStringLiteral(" - ") + q.FieldByName(QStringLiteral("nome"))->AsString(),
            Qt::red);
    }
    // Written even when no address was found, with nothing after the equals sign.
    CTe << QStringLiteral("emaildestinatario=") + lista;
}

}  // namespace korva::edoc
