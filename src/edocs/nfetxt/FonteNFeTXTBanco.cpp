#include "src/edocs/nfetxt/FonteNFeTXTBanco.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "src/edocs/nfetxt/SQLNFeTXTEntradaSuprimento.h"
#include "src/foundation/data/ClausulaIn.h"

namespace korva::edoc::nfetxt {

namespace {

QList<QVariantMap> linhas(platform::db::Query& q)
{
    QList<QVariantMap> r;
    q.Open();
    while (!q.Eof()) {
        QVariantMap linha;
        for (int i = 0; i < q.FieldCount(); ++i)
            linha.insert(q.Fields(i)->FieldName(), q.Fields(i)->IsNull() ? QVariant() : q.Fields(i)->AsVariant());
        r << linha;
        q.Next();
    }
    q.Close();
    return r;
}

void exigeEntradaSuprimento(const QString& Tipo)
{
    if (Tipo != QLatin1String("ES"))
        throw platform::Exception(QStringLiteral("Consulta da nota fiscal do tipo ") + Tipo
                                  + QStringLiteral(" não disponível."));
}

QVariant coluna(const QVariantMap& linha, const char* nome)
{
    for (auto i = linha.constBegin(); i != linha.constEnd(); ++i)
        if (i.key().compare(QLatin1String(nome), Qt::CaseInsensitive) == 0)
            return *i;
    return {};
}

qint64 sequencial(const QVariantMap& cabecalho) { return coluna(cabecalho, "SEQUENCIAL_NOTA").toLongLong(); }

}  // namespace

std::optional<NotaSolicitada> FonteNFeTXTBanco::NotaSolicitada_(const QString& Tipo, qint64 Sequencial)
{
    if (!TipoNotaEntrada(Tipo) || Tipo != QLatin1String("ES"))
        return std::nullopt;
    platform::db::Query q(&banco_);
    q.SQL() << SQLNotaSolicitadaEntrada();
    q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA"))->SetAsInteger(Sequencial);
    const auto r = linhas(q);
    if (r.isEmpty())
        return std::nullopt;
    const QVariantMap& l = r.first();
    return MontaNotaSolicitada(Sequencial, coluna(l, "nota_entrada").toLongLong(), coluna(l, "serie").toString(),
                               coluna(l, "id_entidade").toString(), coluna(l, "nome").toString());
}

QList<QVariantMap> FonteNFeTXTBanco::Cabecalhos(const QString& Tipo, const QList<qint64>& Sequenciais)
{
    LimpaClausulaIn(1);
    for (qint64 s : Sequenciais)
        InsereClausulaIn(1, QVariant(s));
    exigeEntradaSuprimento(Tipo);
    platform::db::Query q(&banco_);
    q.SQL() << SQLCabecalhoEntradaSuprimento();
    return linhas(q);
}

QList<QVariantMap> FonteNFeTXTBanco::Itens(const QString& Tipo, const QVariantMap& Cabecalho)
{
    exigeEntradaSuprimento(Tipo);
    platform::db::Query q(&banco_);
    q.SQL() << SQLItensEntradaSuprimento();
    q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA"))->SetAsInteger(sequencial(Cabecalho));
    return linhas(q);
}

QList<QVariantMap> FonteNFeTXTBanco::Referenciadas(const QString& Tipo, const QVariantMap&)
{
    exigeEntradaSuprimento(Tipo);
    return {};
}

QList<QVariantMap> FonteNFeTXTBanco::Titulos(const QString& Tipo, qint64, const QVariantMap&)
{
    exigeEntradaSuprimento(Tipo);
    return {};
}

QString FonteNFeTXTBanco::InformacaoExtra(const QString& Tipo, const QVariantMap&)
{
    exigeEntradaSuprimento(Tipo);
    return {};
}

}  // namespace korva::edoc::nfetxt
