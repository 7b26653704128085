-- Whether a credit's titles and cheques are identified at the credit's own date ('E').
ALTER TABLE korva_fin.parametros ADD COLUMN IF NOT EXISTS data_identificacao_ci varchar(1);
