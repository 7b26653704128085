-- The trip-monitoring calls name their log rows with the call, the romaneio
-- and the operation word ("InserirViagem Romaneio: 501 INCLUSÃO"): longer
-- than 30 characters.

ALTER TABLE korva_mat.integracao_log
    ALTER COLUMN identificador TYPE varchar(200);
