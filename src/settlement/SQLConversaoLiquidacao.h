#pragma once

#include <QString>

#include <optional>

// The reads behind one conversion title of a settlement; all values bound.
namespace korva::liquidacao::conversao::sql {

// A species of titles: its key, visible code and description.
struct Especie {
    qint64 sequencial = 0;
    QString codigo;
    QString descricao;
};

// The conversion and promissory species of the company's parameters
// (0 when unset).
struct EspeciesDaEmpresa {
    qint64 conversao = 0;
    qint64 promissoria = 0;
};
EspeciesDaEmpresa EspeciesParametrizadas(qint64 empresa);
std::optional<Especie> EspeciePorSequencial(qint64 sequencial);
// The key of the species with that visible code (0 when none).
qint64 SequencialDaEspecie(const QString& codigo);

// The commitment belongs to a group of revenues ('R') or non-operating ('I').
bool EmpenhoDeReceita(const QString& codigoEmpenho);
// An active financial commitment whose code is a leaf account of the
// company's chart or of a company that has it as a branch.
bool EmpenhoEmContaValida(const QString& codigoEmpenho, qint64 empresa);

// Descriptions shown beside the codes; empty when nothing is found.
QString RazaoSocialEmpresa(const QString& codigo);
QString DescricaoEspecie(const QString& codigo);
QString RazaoSocialRepresentante(const QString& codigo);
QString DescricaoEmpenho(const QString& codigo);
QString DescricaoEspecieCobranca(const QString& codigo);
QString NomeBanco(const QString& codigo);
QString RazaoSocialCliente(const QString& codigo);
QString DescricaoIndice(const QString& codigo);
QString MascaraIndice(const QString& codigo);

// The lookups of the dialog's fields (see the dialog).
QString TextoPesquisaEmpresas();
QString TextoPesquisaEspecies();
QString TextoPesquisaRepresentantes();
QString TextoPesquisaEmpenhos(bool planoContasUnificado);
QString TextoPesquisaEspeciesCobranca();
QString TextoPesquisaBancos();
QString TextoPesquisaClientes();

}  // namespace korva::liquidacao::conversao::sql
