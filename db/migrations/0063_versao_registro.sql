-- The row version a save checks against the one it read, on the invoice header
-- and the title payable.
ALTER TABLE korva_mat.nota_entrada ADD COLUMN versao_registro bigint NOT NULL DEFAULT 0;
ALTER TABLE korva_mat.nota_entrada ADD COLUMN sessao_versao varchar(40);
ALTER TABLE korva_mat.nota_entrada ADD COLUMN base_versao_sessao bigint;
ALTER TABLE korva_mat.nota_entrada ADD COLUMN usuario_versao varchar(60);
ALTER TABLE korva_fin.titulo_pagar ADD COLUMN versao_registro bigint NOT NULL DEFAULT 0;
ALTER TABLE korva_fin.titulo_pagar ADD COLUMN sessao_versao varchar(40);
ALTER TABLE korva_fin.titulo_pagar ADD COLUMN base_versao_sessao bigint;
ALTER TABLE korva_fin.titulo_pagar ADD COLUMN usuario_versao varchar(60);
