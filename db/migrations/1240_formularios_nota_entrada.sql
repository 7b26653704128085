-- Incoming invoices printed on the customers' pre-printed forms: the printed
-- mark, the carrier's box, the company's own numbering and entry mark, the
-- fiscal class's code, the rural property's district and the client's phones.
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS uso_interno varchar(1);
ALTER TABLE korva_ven.transportadora ADD COLUMN IF NOT EXISTS inscricao_estadual varchar(20);
ALTER TABLE korva_ven.transportadora ADD COLUMN IF NOT EXISTS endereco varchar(100);
ALTER TABLE korva_ven.transportadora ADD COLUMN IF NOT EXISTS numero varchar(20);
ALTER TABLE korva_ven.transportadora ADD COLUMN IF NOT EXISTS bairro varchar(60);
ALTER TABLE korva_ven.transportadora ADD COLUMN IF NOT EXISTS cidade varchar(60);
ALTER TABLE korva_ven.transportadora ADD COLUMN IF NOT EXISTS uf varchar(2);
ALTER TABLE korva_ven.parametros ADD COLUMN IF NOT EXISTS especie varchar(10);
ALTER TABLE korva_ven.parametros ADD COLUMN IF NOT EXISTS serie varchar(5);
ALTER TABLE korva_ven.parametros ADD COLUMN IF NOT EXISTS imprime_tipo_nota numeric(1);
ALTER TABLE korva_fis.classificacao_fiscal ADD COLUMN IF NOT EXISTS codigo_classificacao varchar(10);
ALTER TABLE korva_pec.propriedade_rural ADD COLUMN IF NOT EXISTS bairro varchar(60);
ALTER TABLE korva_fin.cliente ADD COLUMN IF NOT EXISTS fone varchar(20);
ALTER TABLE korva_fin.cliente ADD COLUMN IF NOT EXISTS fax varchar(20);
