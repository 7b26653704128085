#pragma once

#include "src/settlement/RegrasLiquidacaoTitulo.h"

#include <QString>

#include <optional>
#include <vector>

// The statements behind gathering titles to settle; all values bound.
namespace korva::liquidacao::sql {

// An open title found by key or text, with its approval state ('A' when none).
struct TituloEncontrado {
    qint64 chave = 0;
    QString numero;
    QString situacaoAprovacao;
};

// The open title of that key in the company (0 = any) and local company.
std::optional<TituloEncontrado> TituloPorChave(qint64 chave, qint64 empresa, qint64 local);

// Open titles of a permitted company matching the text by criterion (title
// number, bank number, order or reference numbers); `texto` is used as given.
std::vector<TituloEncontrado> TitulosPorTexto(Criterio criterio, const QString& texto, qint64 empresa, qint64 local);

// The bank's cut of the title number inside its bar codes; empty when the
// bank is unknown.
struct CorteBanco {
    std::optional<int> posicao, tamanho;
};
std::optional<CorteBanco> CorteDoBanco(int codigoBanco);

// Whether some open, approved title of a permitted company begins with the
// number and is not yet in list 1 (the selection dialog's rows).
bool ExisteTituloComecandoCom(const QString& numero, qint64 empresa, qint64 local);

// A title marked for settlement with what the checks need.
std::optional<TituloMarcado> TituloParaBaixa(qint64 chave);

// Whether a cancellation write-off of the title waits for approval.
bool BaixaCancelamentoPendente(qint64 chave);

// true when the title's load (if any) has its trip closed; `romaneio` is
// the load's number (empty without one).
bool VerificaFechamentoViagem(qint64 chave, QString& romaneio);

// UTILIZA_FECHAMENTO_VIAGEM of the configuration is 1.
bool UtilizaFechamentoViagem();
// CODIGO_PAIS_EMPRESA of the configuration as text; empty without a row.
QString PaisEmpresa();

// Point-of-sale parameter rows of the company (0 = all companies).
int ParametrosPdv(qint64 empresa);

// The statement of the settlement list (or, with `auxiliar`, only the keys
// and index codes of the same titles, to store their currencies), its
// optional blocks switched on as named: CLIENTE, REPRESENTANTE, CONVENIO,
// MES, VENCIMENTO, CHAVE. Parameters: :empresa (0 = any), :local,
// :data_base, and the blocks' :codigo, :mes, :inicial, :final.
QString TextoListaTitulos(const QStringList& blocosAtivos, bool auxiliar);

// The selection dialog's titles: open, approved, of the company (0 = any)
// and local company, beginning with :numero_titulo, not yet in list 1, of a
// permitted company; values at :data_base and the check column CHECADO.
QString TextoPesquisaTitulo();

// The companies the user may work with, as the "&Local" lookup lists them:
// "(01) Name", ordered by that text; with `todas`, first "(0) <Todas> " (0).
std::vector<std::pair<qint64, QString>> Empresas(bool todas);

// Whether the employee of the login may move the base date (no row: no).
bool DataBaseAlteravel();

// UTILIZA_CAIXA_FINANCEIRA of the configuration is 1.
bool UtilizaCaixaFinanceira();

// The cifras of the national and of the two foreign currencies of the
// configuration; empty when unset (or without a configuration row).
struct CifrasMoedas {
    QString nacional, estrangeira1, estrangeira2;
};
CifrasMoedas Cifras();

// The name beside the code edit: the client's, the representative's or the
// agreement agent's (a representative that is an agreement's agent); empty
// when none.
QString NomeDoCodigo(Criterio criterio, qint64 codigo);

// The lookup's statement for the code edit: "Razão Social", "Código",
// "Fantasia" of clients, agreement agents or representatives.
QString TextoPesquisaCodigo(Criterio criterio);

}  // namespace korva::liquidacao::sql
