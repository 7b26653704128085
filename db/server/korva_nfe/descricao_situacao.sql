-- Words of a situation: tipo 'NF' for an NF-e of the e-document side, 'NE'
-- for the situation code of an incoming invoice.
CREATE OR REPLACE FUNCTION korva_nfe.descricao_situacao(p_situacao varchar, p_tipo varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE upper(coalesce(p_tipo, ''))
             WHEN 'NF' THEN
               CASE p_situacao
                 WHEN 'D' THEN 'DIGITADA'
                 WHEN 'P' THEN 'EM PROCESSAMENTO'
                 WHEN 'A' THEN 'AUTORIZADA'
                 WHEN 'E' THEN 'REJEITADA'
                 WHEN 'C' THEN 'CANCELADA'
                 WHEN 'R' THEN 'DENEGADA'
                 WHEN 'I' THEN 'INUTILIZADA'
                 ELSE p_situacao
               END
             ELSE
               CASE p_situacao
                 WHEN 'A' THEN 'ABERTA'
                 WHEN 'D' THEN 'DIVERGÊNCIAS'
                 WHEN 'V' THEN 'ADVERTÊNCIAS'
                 WHEN 'F' THEN 'FECHADA'
                 WHEN 'O' THEN 'AG. ANÁLISE'
                 WHEN 'L' THEN 'ANALISADO'
                 WHEN 'C' THEN 'CANCELADA'
                 WHEN 'R' THEN 'DENEGADA'
                 ELSE p_situacao
               END
           END::varchar
$$;
