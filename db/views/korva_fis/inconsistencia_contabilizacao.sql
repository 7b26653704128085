-- The session's own accounting inconsistencies (rows of its backend pid).
CREATE OR REPLACE VIEW korva_fis.inconsistencia_contabilizacao AS
    SELECT codigo_empresa, data, chave, especie, documento, descricao_erro
      FROM korva_fis.inconsistencia_contabilizacao_dados
     WHERE pid = pg_backend_pid()
    WITH CASCADED CHECK OPTION;
