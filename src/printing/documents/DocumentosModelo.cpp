/*
 * Reads a template model and its queries from the database and fills a word-processor model into
 * files. QueriesModelo::Cria builds the queries, Prepara then binds the control values while they
 * are closed, and PreencheDocumentos opens the master queries and writes one document per row.
 * Linked queries work through handlers: a detail copies its parameters from its master just before
 * opening, and a master that moves reopens its details. Both maps are keyed by upper-case names,
 * so lookups do not depend on how a row spells them.
 */
#include "src/printing/documents/DocumentosModelo.h"

#include "platform/core/Exceptions.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/printing/documents/ConversorDocumento.h"
#include "src/printing/documents/PreenchimentoDocumento.h"
#include "src/printing/documents/RegrasModeloDocumento.h"
#include "src/printing/documents/SQLModeloDocumento.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace korva::impressao {

namespace {

// Both parameter lists come through here, so either statement has to give all the columns read
// below.
QList<ParametroModelo> LeParametros(const QString& sql, double id)
{
    QList<ParametroModelo> lista;
    const auto q = sql::Abre(sql, {{"ID", id}});
    for (q->First(); !q->Eof(); q->Next()) {
        ParametroModelo p;
        p.nome = q->FieldByName("NOME")->AsString();
        p.label = q->FieldByName("LABEL")->AsString();
        p.tipo = q->FieldByName("TIPO")->AsString();
        p.valorDefault = q->FieldByName("VALOR_DEFAULT")->AsString();
        // A null TAMANHO becomes 100, as in ParametroModelo itself; a stored 0 stays 0.
        p.tamanho = q->FieldByName("TAMANHO")->IsNull() ? 100 : q->FieldByName("TAMANHO")->AsInteger();
        p.ordem = q->FieldByName("ORDEM")->AsInteger();
        // The two flags are read differently: a stored 2 leaves pesquisaDescricao false, while
        // interno is true for anything but 0.
        p.pesquisaDescricao = q->FieldByName("PESQUISA_DESCRICAO")->AsInteger() == 1;
        p.interno = q->FieldByName("PARAMETRO_INTERNO")->AsInteger() != 0;
        lista << p;
    }
    return lista;
}

// Matches without regard to case and stops at the first hit; nullptr when the SQL has no such
// parameter, which AplicaParametros takes as nothing to do.
platform::db::Param* PrimeiroParametro(platform::db::Query& q, const QString& nome)
{
    const QString procurado = nome.toUpper();
    for (int i = 0; i < q.Params().Count(); ++i)
        if (q.Params().Items(i)->Name().toUpper() == procurado)
            return q.Params().Items(i);
    return nullptr;
}

// Replaces a file already there. A short write counts as a failure, and the file ends up readable
// and writable by its owner only.
void Grava(const QString& caminho, const QByteArray& dado)
{
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly) || f.write(dado) != dado.size())
        throw platform::Exception(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(QFileInfo(caminho).fileName()));
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// An empty file is no error here: it gives empty bytes, which PreenchePacote refuses later.
QByteArray Le(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw platform::Exception(QStringLiteral("Não foi possível ler o arquivo %1.").arg(QFileInfo(caminho).fileName()));
    return f.readAll();
}

}  // namespace

std::optional<QString> DescricaoModeloVisivel(double id)
{
    const auto q = sql::Abre(sqlmodelo::DescricaoVisivel(), {{"ID", id}});
    // nullopt means no row; a row with an empty description still gives a value.
    if (q->IsEmpty())
        return std::nullopt;
    return q->Fields(0)->AsString();
}

std::optional<ModeloDocumento> LeModelo(double id)
{
    const auto q = sql::Abre(sqlmodelo::Modelo(), {{"ID", id}});
    if (q->IsEmpty())
        return std::nullopt;
    ModeloDocumento m;
    m.id = id;
    m.descricao = q->FieldByName("DESCRICAO")->AsString();
    m.tipo = q->FieldByName("TIPO")->AsString();
    m.nomeArquivo = q->FieldByName("NOME_ARQUIVO")->AsString();
    m.modelo = q->FieldByName("MODELO")->AsBytes();
    return m;
}

QList<ParametroModelo> ParametrosVisiveis(double id) { return LeParametros(sqlmodelo::ParametrosVisiveis(), id); }

QList<ParametroModelo> TodosParametros(double id) { return LeParametros(sqlmodelo::TodosParametros(), id); }

QString SQLPesquisaParametro(double id, const QString& nome)
{
    return sql::Valor(sqlmodelo::SQLPesquisa(), {{"ID", id}, {"NOME", nome}}).toString();
}

void QueriesModelo::Cria(double id, UsoQueriesModelo uso)
{
    // Makes Cria repeatable: the queries and handlers of an earlier model go before new ones are
    // added.
    Descarta();
    id_ = id;
    const QList<ParametroModelo> parametros = uso.parametros ? TodosParametros(id) : QList<ParametroModelo>{};
    QList<std::pair<QString, QString>> ligacoes;
    const auto q = sql::Abre(sqlmodelo::QueriesDoModelo(), {{"ID", id}});
    for (q->First(); !q->Eof(); q->Next()) {
        const QString nome = q->FieldByName("NOME")->AsString();
        auto query = std::make_unique<platform::db::Query>(&BancoCompartilhado());
        query->SQL().SetText(q->FieldByName("COMANDO_SQL")->AsString());
        // Comes after SetText, since the parameters looked up are those of the SQL text. Without
        // uso.parametros the list is empty and this changes nothing.
        AplicaParametros(*query, parametros);
        const QString mestre = q->FieldByName("NOME_MASTER")->AsString();
        if (uso.ligaMestres && !mestre.isEmpty())
            ligacoes << std::make_pair(nome.toUpper(), mestre.toUpper());
        nomes_ << nome;
        // If two names differ only in case, the later query takes the entry, while nomes_ lists
        // both.
        queries_[nome.toUpper()] = std::move(query);
    }
    // Linked once all exist: a master may be read after its detail.
    for (const auto& [detalhe, mestre] : ligacoes)
        LigaAoMestre(detalhe, mestre);
}

void QueriesModelo::AplicaParametros(platform::db::Query& query, const QList<ParametroModelo>& parametros)
{
    for (const ParametroModelo& p : parametros) {
        // The try is inside the loop, so one bad default does not keep the remaining parameters
        // from being set. The type is set first and stays when SetValue raises.
        try {
            platform::db::Param* sqlParam = PrimeiroParametro(query, p.nome);
            if (!sqlParam)
                continue;
            switch (ClassificaTipo(p.tipo).tipoSql) {
            case TipoSqlParametro::Texto: sqlParam->SetDataType(platform::db::FieldType::String); break;
            case TipoSqlParametro::Numero: sqlParam->SetDataType(platform::db::FieldType::Float); break;
            case TipoSqlParametro::Data: sqlParam->SetDataType(platform::db::FieldType::DateTime); break;
            case TipoSqlParametro::NaoDefinido: break;
            }
            // Internal parameters get only their type: no value comes
            // from this window for them.
            if (!p.interno)
                sqlParam->SetValue(p.valorDefault);
        } catch (const platform::Exception&) {
            // A row that cannot type its parameter is skipped.
        }
    }
}

void QueriesModelo::LigaAoMestre(const QString& detalhe, const QString& mestre)
{
    platform::db::Query* filha = Query(detalhe);
    platform::db::Query* mae = Query(mestre);
    // A query named as its own master stays unlinked; otherwise each move would close and reopen
    // the very query that is moving.
    if (!filha || !mae || filha == mae)
        return;
    // Recorded only once both queries are known to exist, which is why AtualizaDetalhes uses its
    // lookup without a null test.
    mestres_[detalhe] = mestre;
    // The master's current row, read when the detail opens: a closed master
    // leaves the values as they are, an empty one gives nulls.
    filha->BeforeOpen = [mae](platform::db::DataSet& ds) {
        // The handler is only ever put on a Query, so the cast holds.
        auto& query = static_cast<platform::db::Query&>(ds);
        if (!mae->Active())
            return;
        for (int i = 0; i < query.Params().Count(); ++i) {
            platform::db::Param* p = query.Params().Items(i);
            const platform::db::Field* campo = mae->FindField(p->Name());
            // A parameter with no field of that name in the master keeps the value it had, so one
            // detail can mix control values with master values.
            if (!campo)
                continue;
            // With the master on a row whose ID is 7, a detail's parameter ID is set to 7,
            // together with the field's type; an empty master or a null field clears it.
            if (mae->IsEmpty() || campo->IsNull())
                p->Clear();
            else
                p->SetStored(campo->DataType(), campo->Stored());
        }
    };
    // Each further detail of the same master sets this handler again. That loses nothing, as it
    // carries the master's name and refreshes all details recorded under it. It also holds this,
    // so the object must stay at its address while queries are linked.
    mae->AfterScroll = [this, mestre](platform::db::DataSet&) { AtualizaDetalhes(mestre); };
}

void QueriesModelo::AtualizaDetalhes(const QString& mestre)
{
    for (auto it = mestres_.constBegin(); it != mestres_.constEnd(); ++it) {
        if (it.value() != mestre)
            continue;
        platform::db::Query* detalhe = Query(it.key());
        try {
            // Closing first makes Open run BeforeOpen again, which is where the new master row is
            // copied. A detail that was still closed is opened too.
            detalhe->Close();
            detalhe->Open();
        } catch (const std::exception&) {
            // As the detail was: a failed refresh does not stop the master.
        }
    }
}

void QueriesModelo::Prepara(const ValoresControles& controles)
{
    for (auto& [nome, query] : queries_) {
        // Closed before binding, so that the next opening runs with the new values. Parameters
        // without a control keep their default.
        query->Close();
        for (int i = 0; i < query->Params().Count(); ++i) {
            platform::db::Param* p = query->Params().Items(i);
            const auto it = controles.valores.constFind(p->Name().toUpper());
            if (it == controles.valores.constEnd())
                continue;
            p->SetValue(it.value());
        }
    }
    for (auto it = controles.listas.constBegin(); it != controles.listas.constEnd(); ++it) {
        // Cleared even when the list has no lines, so keys of an earlier run never remain. With
        // two lines under ORDEM 3, key 3 is emptied and then gets two entries.
        LimpaClausulaIn(it.key());
        for (const QString& linha : it.value())
            InsereClausulaIn(it.key(), ValorLista(linha));
    }
}

// The pointer belongs to queries_ and is valid until the next Cria or Descarta.
platform::db::Query* QueriesModelo::Query(const QString& nome) const
{
    const auto it = queries_.find(nome.toUpper());
    return it == queries_.end() ? nullptr : it->second.get();
}

void QueriesModelo::Descarta()
{
    // Details before their masters: no handler outlives its query.
    for (auto& [nome, query] : queries_) {
        // Handlers hold raw pointers to other queries, and clear() destroys the queries without
        // regard to which is master, so all are detached first.
        query->AfterScroll = nullptr;
        query->BeforeOpen = nullptr;
    }
    mestres_.clear();
    queries_.clear();
    nomes_.clear();
}

QStringList PreencheDocumentos(const ModeloDocumento& modelo, const QueriesModelo& queries, const QString& pasta,
                               const ConversorDocumento& conversor)
{
    QString nome = NomeArquivoSeguro(modelo.nomeArquivo);
    QString arquivoModelo = QDir(pasta).filePath(nome);
    Grava(arquivoModelo, modelo.modelo);
    // Has to come before the format test, where .doc counts as Outro. From here on nome is the
    // converted file's name, so the documents get its extension.
    if (QFileInfo(nome).suffix().compare(u"doc", Qt::CaseInsensitive) == 0) {
        arquivoModelo = conversor.Converte(arquivoModelo, QStringLiteral("docx"), pasta);
        nome = QFileInfo(arquivoModelo).fileName();
    }
    const FormatoDocumento formato = FormatoPorNome(nome);
    if (formato == FormatoDocumento::Outro)
        throw platform::Exception(QStringLiteral("O arquivo do modelo (%1) não é .docx, .odt nem .doc.").arg(nome));
    // Read once and reused for all rows; PreenchePacote leaves these bytes untouched.
    const QByteArray pacote = Le(arquivoModelo);

    QStringList mestres;
    const auto q = sql::Abre(sqlmodelo::QueriesMestre(), {{"ID", modelo.id}});
    for (q->First(); !q->Eof(); q->Next())
        mestres << q->Fields(0)->AsString();
    if (mestres.isEmpty()) {
        // Opened once, unchanged; a file that is no document is told here
        // rather than by the converter later.
        PreenchePacote(pacote, formato, {});
        return {arquivoModelo};
    }

    QStringList documentos;
    for (const QString& mestre : mestres) {
        platform::db::Query* query = queries.Query(mestre);
        if (!query)
            continue;
        // A query the caller has already opened is used with its present data, only rewound by
        // First.
        if (!query->Active())
            query->Open();
        for (query->First(); !query->Eof(); query->Next()) {
            Substituicoes valores;
            for (int c = 0; c < query->FieldCount(); ++c) {
                const platform::db::Field* f = query->Fields(c);
                const bool data = f->DataType() == platform::db::FieldType::Date
                                  || f->DataType() == platform::db::FieldType::DateTime;
                // A null field gives an empty text, which removes its placeholder instead of
                // leaving it visible. Dates go through TextoValor, other types through AsString.
                valores << Substituicao(f->FieldName().toUpper(),
                                        f->IsNull() ? QString() : data ? TextoValor(f->Value()) : f->AsString());
            }
            // The counter runs on across the master queries: every row of
            // every master query is a document of its own.
            const QString caminho = QDir(pasta).filePath(NomeDocumentoPreenchido(nome, int(documentos.size())));
            // With master queries of 2 and 1 rows the counter gives 0, 1 and 2. If a later row
            // raises, the files already written stay in pasta.
            Grava(caminho, PreenchePacote(pacote, formato, valores));
            documentos << caminho;
        }
    }
    return documentos;
}

}  // namespace korva::impressao
