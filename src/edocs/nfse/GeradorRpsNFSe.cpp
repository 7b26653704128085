#include "src/edocs/nfse/GeradorRpsNFSe.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "src/edocs/GravacaoTX2.h"
#include "src/edocs/RegrasTX2.h"
#include "src/edocs/SQLTagsNFe.h"
#include "src/edocs/nfse/RegrasNFSe.h"
#include "src/edocs/nfse/SQLNFSe.h"
#include "src/edocs/nfse/ServicoNFSe.h"
#include "src/edocs/nfse/TextoRpsNFSe.h"

#include <QVariant>

#include <optional>

namespace korva::edoc::nfse {

namespace {

// A query bound by name and opened; closed when it goes, also on failure.
class Consulta {
public:
    Consulta(platform::db::Database& banco, const QString& texto) : q_(&banco) { q_.SQL() << texto; }
    ~Consulta() { q_.Close(); }
    Consulta& Param(const char* nome, const QVariant& valor)
    {
        q_.ParamByName(QString::fromLatin1(nome))->SetValue(valor);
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

QString Texto(const platform::db::Query& q, const char* campo)
{
    return q.FieldByName(QString::fromLatin1(campo))->AsString();
}

// The print data of the invoice's titles; none without titles.
std::optional<QString> DadosImpressao(platform::db::Database& banco, qint64 id)
{
    Consulta c(banco, sql::DadosImpressaoNFSe());
    auto& q = c.Param("id_nota", id).Abre();
    if (q.IsEmpty())
        return std::nullopt;
    QList<TituloImpressao> titulos;
    for (; !q.Eof(); q.Next())
        titulos << TituloImpressao{Texto(q, "numero"), Texto(q, "valor"), Texto(q, "vencimento")};
    q.First();
    return DadosImpressaoNFSe(titulos, Texto(q, "numero_maior"), Texto(q, "total"), Texto(q, "extenso"),
                              Texto(q, "endereco_cobranca"), Texto(q, "endereco"));
}

QString LinhaImpressora(platform::db::Database& banco, int indiceEscolhido)
{
    Consulta c(banco, sql::PreferenciaImpressaoNFSe());
    auto& q = c.Abre();
    if (q.IsEmpty())
        return {};
    return LinhaImpressoraNFSe(true, int(q.FieldByName(QStringLiteral("utiliza_impressao_edoc"))->AsInteger()),
                               indiceEscolhido, Texto(q, "impressora"));
}

// The recipient's and the carrier's billing addresses as the NFS-e writes them.
QStringList LinhasEmailNFSe(platform::db::Database& banco, qint64 id, const QString& numero)
{
    Consulta c(banco, korva::edoc::sql::EmailsNFe());
    auto& q = c.Param("id_nota", id).Abre();
    QStringList destinatarios, transportadora;
    for (; !q.Eof(); q.Next())
        (Texto(q, "tipo") == u"D" ? destinatarios : transportadora) << Texto(q, "email").trimmed();
    return LinhasEmail(destinatarios.join(QLatin1Char(',')), transportadora.join(QLatin1Char(',')), numero, true);
}

QList<FaturaNFSe> Faturas(platform::db::Database& banco, qint64 id)
{
    Consulta c(banco, sql::FaturaNFSe());
    auto& q = c.Param("id_nota", id).Abre();
    QList<FaturaNFSe> faturas;
    for (; !q.Eof(); q.Next())
        faturas << FaturaNFSe{Texto(q, "numero"), Texto(q, "vencimento"), Texto(q, "valor")};
    return faturas;
}

QList<ItemServicoNFSe> Servicos(platform::db::Database& banco, qint64 id)
{
    Consulta c(banco, sql::ItensNFSeBirigui());
    auto& q = c.Param("id_nota", id).Abre();
    QList<ItemServicoNFSe> servicos;
    for (; !q.Eof(); q.Next())
        servicos << ItemServicoNFSe{Texto(q, "quantidade"), Texto(q, "descricao"), Texto(q, "codatividade"),
                                    Texto(q, "valor_unitario"), Texto(q, "aliquota")};
    return servicos;
}

}  // namespace

QStringList GeraRpsNFSe(platform::db::Database& Banco, const NotaNFSe& Nota, const ContextoRpsNFSe& Contexto)
{
    const bool umaCidade = CidadeLayoutProprio(Contexto.cidade);
    const std::optional<QString> dados = DadosImpressao(Banco, Nota.id);

    PartesRpsNFSe partes;
    QString numero = Nota.numero;
    {
        Consulta tags(Banco, umaCidade ? sql::TagsNFSeBirigui() : sql::TagsNFSe());
        tags.Param("id_nota", Nota.id);
        // Without print data the standard layout binds a blank (its observations
        // are still written); the one-city layout leaves it null, so no tag.
        if (dados || !umaCidade)
            tags.Param("DADOSIMPRESSAO", dados ? *dados : QStringLiteral(" "));
        auto& q = tags.Abre();
        if (!q.IsEmpty()) {
            AdicionaCamposTX2(partes.tags, q);
            numero = Texto(q, umaCidade ? "Numerort" : "NumeroRps");
        }
    }
    partes.impressora = LinhaImpressora(Banco, Contexto.indiceImpressora);
    partes.emails = LinhasEmailNFSe(Banco, Nota.id, numero);
    if (umaCidade) {
        partes.faturas = Faturas(Banco, Nota.id);
        partes.servicos = Servicos(Banco, Nota.id);
    }

    TNFe registro;
    registro.id_nota = int(Nota.id);
    registro.NFe = TextoRpsNFSe(Contexto.cidade, partes);
    gravarTx2NFe(Banco, registro);
    return registro.NFe;
}

}  // namespace korva::edoc::nfse
