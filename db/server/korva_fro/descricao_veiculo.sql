-- Stand-in of the fleet's vehicle description: the asset's description and
-- the plate, as the trip-monitoring messages show the vehicle; '' when the
-- vehicle is unknown. Rule in docs/INTEGRACOES.md.
CREATE OR REPLACE FUNCTION korva_fro.descricao_veiculo(p_id_equipamento numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT concat_ws(' - ', nullif(trim(b.descricao), ''), nullif(trim(e.placa), ''))
                       FROM korva_fro.equipamento e
                       LEFT JOIN korva_fis.bem b ON b.id_bem = e.id_bem
                      WHERE e.id_equipamento = p_id_equipamento), '')
$$;
