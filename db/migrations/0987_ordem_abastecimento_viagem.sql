-- Fuel-supply orders of a trip: what the printed order asks of the station.
ALTER TABLE korva_fis.cte_viagem_abastecimento ADD COLUMN quantidade numeric(15,3);
ALTER TABLE korva_fis.cte_viagem_abastecimento ADD COLUMN completar_tanque numeric(1) DEFAULT 0;
ALTER TABLE korva_fis.cte_viagem_abastecimento ADD COLUMN codigo_material numeric;
ALTER TABLE korva_fis.cte_viagem_abastecimento ADD COLUMN id_cte_veiculo numeric;
ALTER TABLE korva_fis.cte_viagem_abastecimento ADD COLUMN id_cte_motorista numeric;
ALTER TABLE korva_fis.cte_viagem_abastecimento ADD COLUMN gerente varchar(60);
