-- Bank-movement species are text codes like the movement's own column
-- (a company cheque is species 'CHE'); numeric codes stay as their text.
ALTER TABLE korva_fin.historico_bancario DROP CONSTRAINT IF EXISTS historico_bancario_codigo_especie_movimento_fkey;
ALTER TABLE korva_fin.especie_movimento
    ALTER COLUMN codigo_especie_movimento TYPE varchar(10) USING codigo_especie_movimento::text;
ALTER TABLE korva_fin.historico_bancario
    ALTER COLUMN codigo_especie_movimento TYPE varchar(10) USING codigo_especie_movimento::text;
ALTER TABLE korva_fin.historico_bancario
    ADD CONSTRAINT historico_bancario_codigo_especie_movimento_fkey
    FOREIGN KEY (codigo_especie_movimento) REFERENCES korva_fin.especie_movimento (codigo_especie_movimento);
ALTER TABLE korva_fin.transacao_pagamento
    ALTER COLUMN codigo_especie_movimento TYPE varchar(10) USING codigo_especie_movimento::text;
ALTER TABLE korva_fin.transacao_recebimento
    ALTER COLUMN codigo_especie_movimento TYPE varchar(10) USING codigo_especie_movimento::text;
