#include "src/bankfiles/retorno/Registro.h"

namespace korva::retorno {

QString Registro::Bruto(int inicio, int tamanho) const
{
    if (inicio < 1 || tamanho <= 0 || inicio > texto_.size())
        return {};
    return texto_.mid(inicio - 1, tamanho);
}

QStringView Registro::Vista(int inicio, int tamanho) const
{
    if (inicio < 1 || tamanho <= 0 || inicio > texto_.size())
        return {};
    QStringView campo = QStringView(texto_).mid(inicio - 1, tamanho);
    while (!campo.isEmpty() && campo.front() == u' ')
        campo = campo.mid(1);
    while (!campo.isEmpty() && campo.back() == u' ')
        campo.chop(1);
    return campo;
}

QChar Registro::Posicao(int posicao) const
{
    if (posicao < 1 || posicao > texto_.size())
        return {};
    return texto_.at(posicao - 1);
}

int Registro::TamanhoSemBrancosFinais() const
{
    int tamanho = int(texto_.size());
    while (tamanho > 0 && texto_.at(tamanho - 1) == u' ')
        --tamanho;
    return tamanho;
}

std::optional<int> Registro::TamanhoForaDoLayout(int tamanho) const
{
    const int semBrancos = TamanhoSemBrancosFinais();
    if (semBrancos > tamanho)
        return semBrancos;
    if (texto_.size() < tamanho)
        return int(texto_.size());
    return std::nullopt;
}

}  // namespace korva::retorno
