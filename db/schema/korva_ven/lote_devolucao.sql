-- Batches in which returned goods of a bulletin are received back; the
-- process ends when the incoming invoice of the return is closed.
CREATE TABLE korva_ven.lote_devolucao (
    id_lote_devolucao          numeric PRIMARY KEY,
    id_boletim_ocorrencia_dev  numeric,
    sequencial_nota_saida      numeric,
    data_fim_processo          timestamp(0),
    usuario_fim_processo       varchar(60)
);

CREATE INDEX lote_devolucao_boletim ON korva_ven.lote_devolucao (id_boletim_ocorrencia_dev);
