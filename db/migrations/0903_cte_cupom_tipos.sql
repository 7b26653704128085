-- Columns made by more than one earlier step take the form a new database has.
ALTER TABLE korva_fis.cte_carga ALTER COLUMN id_cte SET NOT NULL;
ALTER TABLE korva_fis.cte_complemento ALTER COLUMN id_cte SET NOT NULL;
ALTER TABLE korva_fis.cte_componente ALTER COLUMN id_cte SET NOT NULL;
ALTER TABLE korva_fis.cte_documento ALTER COLUMN id_cte SET NOT NULL;
ALTER TABLE korva_fis.cte_motorista ALTER COLUMN id_cte SET NOT NULL;
ALTER TABLE korva_fis.cte_vale_pedagio ALTER COLUMN id_cte SET NOT NULL;
ALTER TABLE korva_fis.cte_veiculo ALTER COLUMN capacidade_kg TYPE numeric(10);
ALTER TABLE korva_fis.cte_veiculo ALTER COLUMN capacidade_m3 TYPE numeric(10);
ALTER TABLE korva_fis.cte_veiculo ALTER COLUMN tara TYPE numeric(6);
ALTER TABLE korva_fis.cte_veiculo ALTER COLUMN placa TYPE varchar(7);
ALTER TABLE korva_pdv.cupom ALTER COLUMN tipo_emissao_nfce TYPE numeric(2);
