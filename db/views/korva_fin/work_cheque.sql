-- The session's own print lists of the customer cheque windows.
CREATE OR REPLACE VIEW korva_fin.work_cheque AS
    SELECT janela, documento, nominal, valor, imprime, recibo, sequencial_movimento_bancario,
           sequencial_conta_corrente, data
      FROM korva_fin.work_cheque_dados
     WHERE pid = pg_backend_pid()
    WITH CASCADED CHECK OPTION;
