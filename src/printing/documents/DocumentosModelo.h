#pragma once

#include "platform/db/Query.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

#include <map>
#include <memory>
#include <optional>

// The database side of the template documents: a model, its parameters,
// its run-time queries bound to the parameters' values, and the filling of
// a word-processor model into one document per master row.
namespace korva::impressao {

class ConversorDocumento;

struct ParametroModelo {
    QString nome, label, tipo, valorDefault;
    int tamanho = 100;
    int ordem = 0;
    bool pesquisaDescricao = false;
    bool interno = false;
};

struct ModeloDocumento {
    double id = 0;
    QString descricao, tipo, nomeArquivo;
    QByteArray modelo;
    bool EhRelatorio() const { return tipo == u"R"; }
};

// DESCRICAO of the model when the connected user may see it.
std::optional<QString> DescricaoModeloVisivel(double id);
// The model row; nullopt when there is none.
std::optional<ModeloDocumento> LeModelo(double id);
// Parameters shown to the user (internal ones left out), by ORDEM.
QList<ParametroModelo> ParametrosVisiveis(double id);
QList<ParametroModelo> TodosParametros(double id);
// The search SQL of a parameter (empty when it has none).
QString SQLPesquisaParametro(double id, const QString& nome);

// Values the parameter controls give, by parameter name (upper case): a
// date for a date control, the text otherwise. Lists also give their lines
// under their ORDEM.
struct ValoresControles {
    QMap<QString, QVariant> valores;
    QMap<int, QStringList> listas;
};

// How a window uses a model's queries: the template-documents window gives
// the parameter rows' types and defaults and leaves a detail query unlinked;
// the trip-documents window ignores the parameter rows and ties every detail
// query to its master's current row.
struct UsoQueriesModelo {
    bool parametros = true;
    bool ligaMestres = false;
};
inline constexpr UsoQueriesModelo kUsoDocumentosViagem{false, true};

// The run-time queries "RBqry_" + NOME of a model (no search lists).
class QueriesModelo {
public:
    // Creates them with COMANDO_SQL as stored. With uso.parametros, types
    // their parameters from the parameter rows and gives the defaults
    // (internal ones: no value). With uso.ligaMestres, a detail query's
    // parameters take the values of its master's fields of the same name on
    // the master's current row when it opens, and it is opened again each
    // time its master moves.
    void Cria(double id, UsoQueriesModelo uso = {});
    // Binds the controls' values and rewrites the list parameters' key
    // lists in KORVA.CLAUSULA_IN (older entries of the key gone). The
    // queries stay closed.
    void Prepara(const ValoresControles& controles);
    // nullptr when the model has no such query.
    platform::db::Query* Query(const QString& nome) const;
    QStringList Nomes() const { return nomes_; }
    void Descarta();

private:
    void AplicaParametros(platform::db::Query& query, const QList<ParametroModelo>& parametros);
    void LigaAoMestre(const QString& detalhe, const QString& mestre);
    void AtualizaDetalhes(const QString& mestre);

    std::map<QString, std::unique_ptr<platform::db::Query>> queries_;
    // Detail query (upper case) -> its master's name (upper case).
    QMap<QString, QString> mestres_;
    QStringList nomes_;
    double id_ = 0;
};

// Fills the word-processor model into pasta: one document per row of each
// master query (the model file once, unchanged, when it has none). An old
// .doc model is first converted to .docx. Returns the documents' paths in
// order. Raises platform::Exception when the file cannot be written, read or
// filled, or a query fails.
QStringList PreencheDocumentos(const ModeloDocumento& modelo, const QueriesModelo& queries, const QString& pasta,
                               const ConversorDocumento& conversor);

}  // namespace korva::impressao
