#pragma once

#include "platform/db/DataSet.h"

#include <functional>

// The check marks of a grid's cached dataset, as the register's batch windows
// use them.
namespace korva::nota_entrada {

// Runs `porLinha` on every row from the first with the controls disabled, and
// returns to the row it started on, also after an error.
void PercorreLinhas(platform::db::DataSet& Dados, const std::function<void()>& porLinha);

// Sets the mark of every row to Valor (1 or 0), or inverts it when Valor is -1.
void MarcaLinhas(platform::db::DataSet& Dados, const QString& Campo, int Valor);

// The rows whose mark reads "1" and that `tambem` accepts (its argument: the
// 1-based record), read without moving the cursor.
int ContaMarcadas(platform::db::DataSet& Dados, const QString& Campo, const std::function<bool(int)>& tambem = {});

}  // namespace korva::nota_entrada
